#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Does the business of whichever dialog is in front, and leaves it. It never presses a button that costs real money.
class DialogVisitor final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;

private:
    /// Each answers false once there is nothing more to do in its dialog.
    bool CollectReward();
    bool CollectTasks();
    bool SelectEgg();
    bool TakeFreeThings();
    bool SpinWheel();
    bool StartMission();
    bool StartAdBoost();
    bool OpenTimedGift();
    bool HireManager();
    bool BuyUpgrades();
    bool UseMenu();
    bool SaveBattery();
    bool ConsiderReset();

    bool Serve(std::string_view dialog);
    void Leave();
    /// Presses a video's button, if the player feels like another one.
    bool WatchVideo(std::string_view button);
    /// The cash to have in hand before that row's price is worth paying.
    double CashWantedFor(const SceneObject& row) const;
    SceneObject* Find(std::string_view name) const { return Look().Find(name, _dialog); }

    Handle<SceneObject> _dialog;
    bool _servedOnce = false;  ///< In this dialog.
    int _scrolls = 0;          ///< In this dialog.
    bool _frameRateChecked = false;
    Habit _optionalVideo{600};
    Habit _wheel{900};
    Habit _prestigeOffer{60};
};

}  // namespace henvale
