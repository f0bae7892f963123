/*
 * Turns each tap on the screen into a super tap on the play view, a particle and one point. Start
 * raises the class-wide running flag once the base has started. At the end the base finishes
 * first, then the taps are stopped and the flag falls.
 */
#include "progression/missions/TempMissionOverlayHyperactive.h"

#include "core/economy/GameEconomy.h"
#include "farm/play/PlayView.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/effects/EffectController.h"

namespace henvale {

void TempMissionOverlayHyperactive::Start() {
    TempMissionOverlay::Start();
    if (QuestManager* quests = QuestManager::Instance()) quests->StartSpecialEggClickAllQuest();
    hyperActiveMissionRunning = true;
}

void TempMissionOverlayHyperactive::OnScreenTapped() {
    PlayView::Instance()->OnSuperTap();
    EffectController::Instance()->SpawnParticleToTouchPos(superTapParticle);
    IncreaseScore(1);
}

void TempMissionOverlayHyperactive::OnMissionComplete() {
    TempMissionOverlay::OnMissionComplete();
    PlayView& playView = *PlayView::Instance();
    playView.ForceEndChickenTaps();
    hyperActiveMissionRunning = false;
    // The play view is told last, when the running flag is already down.
    playView.OnTempMissionComplete();
}

std::shared_ptr<RewardItem> TempMissionOverlayHyperactive::GetMissionReward() {
    return GameEconomy::HyperActiveReward(MISSION_LEVEL);
}

}  // namespace henvale
