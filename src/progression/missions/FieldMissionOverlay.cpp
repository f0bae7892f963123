/*
 * Picks random hens for the missions that have a field, and swaps the farm view for that field and
 * back.
 */
#include "progression/missions/FieldMissionOverlay.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr float ANY_TYPE_CHANCE = 0.1f;
constexpr int COMMON_TYPE_COUNT = 6;
constexpr float GROUP_SIZE_PER_LEVEL = 0.4f;

}  // namespace

int FieldMissionOverlay::DetermineChickenToSpawn() {
    const bool common = Random::Value() > ANY_TYPE_CHANCE;
    // The rare draw covers the whole list, so it can land on a common type too.
    return Random::Range(0, common ? COMMON_TYPE_COUNT : Count(Game::Controller().GetAvailableChicks()));
}

int FieldMissionOverlay::DrawGroupSize() {
    // The limit itself is not drawn. Level 10 gives a limit of 5 and so groups of 1 to 4; level 25
    // gives 11, and the clamp brings a draw of 10 down to 9.
    const auto limit = static_cast<int>(GROUP_SIZE_PER_LEVEL * static_cast<float>(MISSION_LEVEL) + 1);
    return Clamp(Random::Range(1, limit), 1, MAX_GROUP_SIZE);
}

void FieldMissionOverlay::EnterField() {
    EffectController::Instance()->SetTouchTrailsEnabled(false);
    if (missionMusic) AudioController::Instance()->PlayTemporaryMusicLooped(missionMusic);
    PlayView::Instance()->MakeVisible(false);
}

void FieldMissionOverlay::LeaveField() {
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    PlayView& playView = *PlayView::Instance();
    playView.MakeVisible(true);
    playView.OnTempMissionComplete();
}

}  // namespace henvale
