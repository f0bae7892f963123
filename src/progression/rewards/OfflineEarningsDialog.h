#pragma once

#include "core/records/MoneyValue.h"
#include "platform/device/TimeSpan.h"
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
    /// Only closing calls it, so the earnings are handed over exactly once.
    static void SetOfflineReward(bool doubled);

    void OnOpened() override;
    void OnClosed() override;

    void OnCollectPressed();
    void OnWatchAdPressed();

private:
    void OnApplicationPause(bool paused) override;
    void ActionAfterButtonCooldown() override;

    static void CloseAfterVideo();
    void AddTimeAway();
    /// False, after logging why, for a press that must be ignored.
    bool TakePress(const char* handlerName);

    static inline ClassWide<bool> _watchAdFailed;
    static inline ClassWide<bool> _adFinishedCalled;

    TimeSpan _shownTimeAway;
    MoneyValue _shownEarnings;
    bool viewClosed = false;
    bool _collectPressed = false;
    bool _watchAdPressed = false;
};

}  // namespace henvale
