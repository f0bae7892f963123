#pragma once

#include <string_view>

#include "core/data/AudioEventData.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;

/// A text that grows from nothing and then fades away.
class AnimateTextSmallToLarge final : public Component {
public:
    Handle<Text> textToAnimate;
    /// May be null. Comes and goes with the text, grows as it grows and fades as it fades, so that the text reads over
    /// whatever lies behind it.
    Handle<Image> backing;
    float backingAlpha = 1;
    AudioClip soundClipToStartWith;
    float MAX_FONT_SIZE = 90;
    /// Both count for each frame at the higher frame rate, and double at the lower.
    float FONT_SIZE_INCREMENT = 1.5f;
    float UNLOCK_FONT_ALPHA_INCREMENT = 0.01f;
    bool destroyAfterFinished = true;

    /// An empty message keeps the label's text.
    void StartTextEffect(std::string_view textMessage, float maxFontSize);
    void StartTextEffect(std::string_view textMessage) { StartTextEffect(textMessage, MAX_FONT_SIZE); }

private:
    void Awake() override;
    void Update() override;

    void HideText();

    void FollowText();

    float fpsFactor = 2;
    /// The text's size once it has grown, after shrinking to fit.
    float _fullFittedSize = 1;
    bool _animating = false;
};

}  // namespace henvale
