#pragma once

#include "platform/scene/Template.h"
#include "progression/missions/TempMissionOverlay.h"

namespace henvale {

/// Every tap on the screen taps all the hens of the room, and scores.
class TempMissionOverlayHyperactive final : public TempMissionOverlay {
public:
    static inline ClassWide<bool> hyperActiveMissionRunning;

    Template superTapParticle;

    void OnScreenTapped();

private:
    void Start() override;
    void OnMissionComplete() override;
    std::shared_ptr<RewardItem> GetMissionReward() override;
};

}  // namespace henvale
