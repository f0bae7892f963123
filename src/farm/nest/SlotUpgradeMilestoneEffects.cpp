/*
 * Plays the announcement frame by frame: the text grows to full size, then fades, then hides
 * itself. `StartMilestoneEffect` resets the text and turns updates on, and `Update` turns them off
 * at the end, so an idle nest does no work here.
 */
#include "farm/nest/SlotUpgradeMilestoneEffects.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/Random.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/audio/AudioController.h"

namespace henvale {
namespace {

constexpr float FULL_FONT_SIZE = 90;
constexpr float LOWEST_PITCH = 3;
constexpr float HIGHEST_PITCH = 3.1f;

}  // namespace

void SlotUpgradeMilestoneEffects::Awake() {
    newEggUnlockedText->SetText(EGG_UNLOCKED_STRING);
    HideText();
    SetUpdating(false);
}

void SlotUpgradeMilestoneEffects::StartMilestoneEffect() {
    if (Game::Controller().appSettings.IsHigherFPSModeEnabled()) fpsFactor = 1;
    HideText();
    SetUpdating(true);
}

void SlotUpgradeMilestoneEffects::HideText() {
    newEggUnlockedText->Object().SetActive(false);
    newEggUnlockedText->fontSize = 1;
    newEggUnlockedText->color.a = 1;
}

void SlotUpgradeMilestoneEffects::Update() {
    Text& text = *newEggUnlockedText;
    // Hidden text marks the first frame of a run, so the sound plays once per start, and again if
    // the effect is restarted midway.
    if (!text.Object().IsActiveSelf()) {
        text.Object().SetActive(true);
        if (AudioController* audio = AudioController::Instance(); audio && milestoneReachedClip) {
            audio->PlayGUISound(milestoneReachedClip, 1, Decor::Range(LOWEST_PITCH, HIGHEST_PITCH), false);
        }
    }

    // With a factor of 2 the size goes from 1 in steps of 3 and reaches 91 after 30 frames.
    if (text.fontSize < FULL_FONT_SIZE) {
        text.fontSize += EGG_UNLOCK_FONT_SIZE_INCREMENT * fpsFactor;
    } else if (text.color.a > EGG_UNLOCK_FONT_ALPHA_INCREMENT) {
        // The floor keeps the last double step from taking alpha below 0.
        text.color.a = std::max(0.0f, text.color.a - EGG_UNLOCK_FONT_ALPHA_INCREMENT * fpsFactor);
    } else {
        HideText();
        SetUpdating(false);
    }
}

}  // namespace henvale
