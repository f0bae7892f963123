#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "drive/autoplay/Activity.h"

namespace henvale {

/// Plays as an ordinary player would, by touch and by what is on screen, from wherever the game stands. It never reads
/// the game's state and spends no real money. Make a new one after a restart or a jump of the clock.
class Autoplayer {
public:
    explicit Autoplayer(Driver& game);

    /// Plays for so long, or until `done`, which is asked after every move; answers whether that came true. Fails with
    /// a DriverError if the game keeps it from the farm for minutes on end. Drops the analytics events and the log's
    /// info lines, which would pile up.
    bool Play(double seconds, const std::function<bool()>& done = {});

    double SecondsPlayed() const { return _hand.Now(); }

private:
    void Move();

    Driver& _game;
    Hand _hand;
    Notebook _notes;
    /// The most pressing first.
    std::vector<std::unique_ptr<Activity>> _activities;
    double _lastFarmedAt = 0;
};

}  // namespace henvale
