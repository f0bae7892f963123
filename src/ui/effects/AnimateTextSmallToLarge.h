#pragma once

#include <string_view>

#include "core/data/AudioEventData.h"
#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// A text that grows from nothing and then fades away.
class AnimateTextSmallToLarge final : public Component {
public:
    Handle<Text> textToAnimate;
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

    float fpsFactor = 2;
    bool _animating = false;
};

}  // namespace henvale
