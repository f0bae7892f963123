#pragma once

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Opens whatever asks for attention around the play screen, and looks in on the shop and the menu now and then.
class Errands final : public Activity {
public:
    using Activity::Activity;

    bool Act() override;

private:
    bool OpenRewards();
    bool SpendCash();
    bool UseAbility();

    Habit _tasks{20};
    Habit _adBoost{600};
    Habit _timedGift{1200};
    Habit _shop{900};
    Habit _upgrades{60};
    Habit _manager{60};
    Habit _menu{300};
};

}  // namespace henvale
