/*
 * Declares builders that take a dialog's root object by reference and return nothing.
 */
#pragma once

namespace henvale {

class SceneObject;

void BuildCollectRewardDialog(SceneObject& root);
void BuildOfflineEarningsDialog(SceneObject& root);
void BuildPrestigeInfoDialog(SceneObject& root);
void BuildPrestigeStartDialog(SceneObject& root);

}  // namespace henvale
