#pragma once

#include "core/records/MoneyValue.h"
#include "ui/views/DialogView.h"

namespace henvale {

class DeveloperMenu;
class Image;
class Text;

/// The main menu: prestige, settings, statistics, contact, rating, the social buttons and the developer panel.
class MenuDialog final : public DialogView<MenuDialog> {
public:
    /// Raise it to have the prestige button pointed out at the next opening.
    static inline ClassWide<bool> SHOW_PRESTIGE_NOTIFICATION_ONCE;

    Handle<Image> twitterButton;
    Handle<Image> facebookButton;
    Handle<Image> prestigeButton;
    Handle<Image> rateAppButton;
    /// Each reward label is shown and hidden together with its parent, the tag that it sits on.
    Handle<Text> twitterRewardLabel;
    Handle<Text> facebookRewardLabel;
    Handle<Text> prestigeRewardLabel;
    const AudioEventData* collectedRewardSound = nullptr;
    Handle<SceneObject> prestigeNotification;
    Handle<SceneObject> devMenuButton;
    Handle<DeveloperMenu> devMenu;

    void OnOpened() override;
    void OnClosed() override;

    void OnTwitterPressed();
    void OnFacebookPressed();
    void OnPrestigeResetPressed();
    void OnSettingsPressed();
    void OnStatsPressed();
    void OnContactPressed();
    void OnRatePressed();
    void OnDeveloperMenuPressed();
    void OnBecomeDeveloperPressed();
    void OnTestSpeedMissionPressed();

private:
    void Update() override;

    void SetUpPrestigeButton();
    void SetUpRateButton();
    void SetUpDeveloperButton();
    void CelebrateSocialReward(Image& button, Text& label, const MoneyValue& reward) const;

    MoneyValue twitterReward;
    MoneyValue facebookReward;
    float lastPrestigeGainedAmt = 0;
};

}  // namespace henvale
