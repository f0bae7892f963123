#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace henvale {

void AddMissionManager(SceneObject& root);
void BuildStartMissionDialog(SceneObject& root);

/// The mini-games, under the names that the mission table gives them.
std::vector<Template> MissionOverlayTemplates();

}  // namespace henvale
