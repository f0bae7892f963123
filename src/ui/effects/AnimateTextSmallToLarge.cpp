/*
 * Grows a label frame by frame to its full size, then fades it out, with an optional backing that
 * copies each step. StartTextEffect measures the full size, hides the label and switches updating
 * on; Update shows it, plays the sound, grows it, fades it and at last stops or destroys it.
 */
#include "ui/effects/AnimateTextSmallToLarge.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/records/AppSettings.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

constexpr float FADED_OUT = 0.01f;

}  // namespace

void AnimateTextSmallToLarge::Awake() {
    HideText();
}

void AnimateTextSmallToLarge::HideText() {
    textToAnimate->SetEnabled(false);
    textToAnimate->fontSize = 1;
    FollowText();
}

void AnimateTextSmallToLarge::FollowText() {
    if (!backing) return;
    const Text& text = *textToAnimate;
    backing->SetEnabled(text.IsEnabled());
    backing->color.a = backingAlpha * text.color.a;
    // Scale is the share of the full fitted size reached so far: 30 out of 60 gives 0.5.
    backing->Object().scale = Vec2::All(std::min(1.0f, text.FittedFontSize() / _fullFittedSize));
}

void AnimateTextSmallToLarge::StartTextEffect(std::string_view textMessage, float maxFontSize) {
    const GameController* controller = GameController::InstanceOrNull();
    fpsFactor = controller && controller->appSettings.IsHigherFPSModeEnabled() ? 1 : 2;
    if (!textMessage.empty()) textToAnimate->SetText(textMessage);
    MAX_FONT_SIZE = maxFontSize;
    // Measured at full size before HideText sets the font to 1. The floor of 1 keeps FollowText
    // from dividing by zero.
    textToAnimate->fontSize = MAX_FONT_SIZE;
    _fullFittedSize = std::max(1.0f, textToAnimate->FittedFontSize());
    HideText();
    textToAnimate->color.a = 1;
    _animating = true;
    SetUpdating(true);
}

void AnimateTextSmallToLarge::Update() {
    if (!_animating) return SetUpdating(false);

    Text& text = *textToAnimate;
    if (!text.IsEnabled()) {
        text.SetEnabled(true);
        AudioController* audio = AudioController::Instance();
        if (audio && soundClipToStartWith) audio->PlayGUISound(soundClipToStartWith);
    }
    if (text.fontSize < MAX_FONT_SIZE) {
        // At the lower frame rate the default step is 3, so a size of 1 passes 90 after 30 frames
        // and stops at 91; at the higher rate the step is 1.5 and it takes 60.
        text.fontSize += FONT_SIZE_INCREMENT * fpsFactor;
        return FollowText();
    }
    text.color.a = std::max(0.0f, text.color.a - UNLOCK_FONT_ALPHA_INCREMENT * fpsFactor);
    FollowText();
    if (text.color.a > FADED_OUT) return;
    _animating = false;
    if (destroyAfterFinished) Object().Destroy();
}

}  // namespace henvale
