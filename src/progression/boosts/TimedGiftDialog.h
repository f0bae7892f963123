#pragma once

#include "platform/audio/AudioClip.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Offers a short doubling of profits for a video.
class TimedGiftDialog final : public DialogView<TimedGiftDialog> {
public:
    Handle<Text> profitBoostTimeText;
    Handle<SceneObject> watchAdButton;
    AudioClip boostEnabledSound;

    void OnOpened() override;
    void OnClosed() override;

    void OnWatchAdPressed();
    void OnAdFinished();
    void OnWatchAdFailed();

private:
    void ActionAfterButtonCooldown() override { disableBackButton = false; }
};

}  // namespace henvale
