#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Offers hours of boosted profits for a video, while uses are left today.
class AdBoostStartDialog final : public DialogView<AdBoostStartDialog> {
public:
    static constexpr const char* SHOW_EFFECT = "ShowEffect";

    Handle<Text> boostsLeftText;
    Handle<SceneObject> watchAdButton;
    /// Shown after a video. It carries an animator.
    Handle<SceneObject> boostEnabledPanel;
    const MusicTrackData* boostEnabledMusic = nullptr;

    void OnOpened() override;
    void OnClosed() override;

    void OnWatchAdPressed();
    void OnAdFinished();
    void OnWatchAdFailed();

private:
    void Update() override { ShowBoostsLeft(); }
    void ActionAfterButtonCooldown() override { disableBackButton = false; }

    void ShowBoostsLeft();

    int _shownBoostsLeft = -1;
    bool _watchAdPressed = false;
};

}  // namespace henvale
