#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Image;
class Text;

/// Shows what the farm earned while the player was away. However it is closed, the earnings go on to the reward
/// dialog: doubled after a video, otherwise plain.
class OfflineEarningsDialog : public DialogView<OfflineEarningsDialog> {
public:
    Handle<Text> timeSinceLastPlayText;
    Handle<Text> softEarnedText;
    Handle<Image> doubleButton;

    static void OnAdFinished();
    static void OnWatchAdFailed();
    static void SetOfflineReward(bool doubled);

    void OnOpened() override;
    void OnClosed() override;

    void OnCollectPressed();
    void OnWatchAdPressed();
};

}  // namespace henvale
