/*
 * Runs the game by asking a ranked list of activities, over and over, for the next gesture. The
 * activities share one hand and one notebook, so what one of them notes can steer the others. A
 * move ends with the first activity that acts, and time is measured by the hand's clock.
 */
#include "drive/autoplay/Autoplayer.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/autoplay/Builder.h"
#include "drive/autoplay/DialogVisitor.h"
#include "drive/autoplay/Errands.h"
#include "drive/autoplay/Farmhand.h"
#include "drive/autoplay/MissionPlayer.h"
#include "drive/autoplay/TutorialFollower.h"

namespace henvale {
namespace {

/// Rebuilding a whole farm from a full purse takes a few minutes of shopping.
constexpr double STUCK_AFTER_SECONDS = 900;

template <class... Activities>
std::vector<std::unique_ptr<Activity>> Make(Hand& hand, Notebook& notes) {
    // The comma fold runs from left to right, so the order of the types in the constructor becomes
    // the order of priority.
    std::vector<std::unique_ptr<Activity>> activities;
    (activities.push_back(std::make_unique<Activities>(hand, notes)), ...);
    return activities;
}

}  // namespace

Autoplayer::Autoplayer(Driver& game)
    : _game(game),
      _hand(game),
      _activities(Make<TutorialFollower, MissionPlayer, DialogVisitor, Builder, Errands, Farmhand>(_hand, _notes)) {}

bool Autoplayer::Play(double seconds, const std::function<bool()>& done) {
    // The game may have moved on since the last look.
    _hand.Wait();
    for (const double end = _hand.Now() + seconds; _hand.Now() < end;) {
        Move();
        _game.device.host.events.clear();
        _game.device.log.Forget(LogLevel::INFO);
        if (done && done()) return true;
    }
    return false;
}

void Autoplayer::Move() {
    for (const std::unique_ptr<Activity>& activity : _activities) {
        if (!activity->Act()) continue;
        // Farmhand is last in the list, so its turn shows that nothing more pressing holds the
        // game up. Without one for over 900 seconds, the run fails.
        if (activity == _activities.back()) _lastFarmedAt = _hand.Now();
        break;
    }
    if (_hand.Now() - _lastFarmedAt > STUCK_AFTER_SECONDS) {
        throw DriverError(fmt::format("the autoplayer is stuck in {}, which shows: {}", fmt::join(_game.Views(), " > "),
                                      _hand.Look().Text(&Scene::Root())));
    }
}

}  // namespace henvale
