#pragma once

#include "platform/scene/Template.h"
#include "progression/missions/TempMissionOverlay.h"

namespace henvale {

/// The beginning of a fourth mini-game. No mission leads to it.
class TempMissionOverlayBubbleButt final : public TempMissionOverlay {
public:
    Template eggTemplate;

    void OnScreenTapped() {}

private:
    std::shared_ptr<RewardItem> GetMissionReward() override;
};

}  // namespace henvale
