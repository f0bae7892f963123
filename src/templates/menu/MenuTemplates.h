#pragma once

namespace henvale {

class DeveloperMenu;
class SceneObject;

void BuildMenuDialog(SceneObject& root);
void BuildSettingsDialog(SceneObject& root);
void BuildStatsDialog(SceneObject& root);
void BuildContactDialog(SceneObject& root);
void BuildRateAppDialog(SceneObject& root);
void BuildExitGameDialog(SceneObject& root);
void BuildErrorDialog(SceneObject& root);
void BuildDisabledDialog(SceneObject& root);

/// Makes `panel`, a child of the main menu's root, the developer panel.
DeveloperMenu& BuildDeveloperMenu(SceneObject& panel);

}  // namespace henvale
