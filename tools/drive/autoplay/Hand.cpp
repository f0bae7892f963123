/*
 * Passes gestures on to the driver and keeps the autoplayer's time in beats. Each gesture made
 * ends in Finish, which drops the cached Glance, so object pointers from an earlier Look must be
 * fetched again. A control that cannot be reached gets no gesture, and no time passes.
 */
#include "drive/autoplay/Hand.h"

#include "drive/Driver.h"

namespace henvale {
namespace {

constexpr float SCROLL_SHARE = 0.7f;

}  // namespace

Hand::Hand(Driver& game) : _game(game), _startedAt(ClockSeconds()) {}

const Glance& Hand::Look() {
    if (!_game.IsRunning()) throw DriverError("the game has quit");
    if (!_glance) _glance.emplace();
    return *_glance;
}

std::string Hand::FrontDialog() const {
    const std::vector<std::string> views = _game.Views();
    return views.size() > 1 ? views.back() : "";
}

bool Hand::Tap(SceneObject* control) {
    return Hold(control, 0);
}

bool Hand::Hold(SceneObject* object, double seconds) {
    // IsEnabled is false for null, so it guards the dereference after it.
    const std::optional<Vec2> point = Glance::IsEnabled(object) ? Look().PointOn(*object) : std::nullopt;
    if (point) HoldAt(*point, seconds);
    return point.has_value();
}

void Hand::HoldAt(Vec2 point, double seconds) {
    _game.Hold(point, seconds);
    Finish();
}

void Hand::Scroll(const SceneObject& list, bool towardsEnd) {
    const Rect window = list.ScreenRect();
    // A list 1000 high gets a stroke of 700, from 350 before its centre to 350 past it.
    const Vec2 stroke{0, window.Size().y * SCROLL_SHARE * (towardsEnd ? 1.0f : -1.0f)};
    _game.Drag(window.Centre() - stroke / 2, stroke);
    Finish();
}

void Hand::Back() {
    _game.Back();
    Finish();
}

void Hand::Wait(double seconds) {
    _game.Wait(seconds);
    Finish();
}

void Hand::Finish() {
    _glance.reset();
    // _now still holds the end of the last beat: if 0.1 s have gone since, 0.15 s are left to
    // wait.
    _game.Wait(_now + BEAT - (ClockSeconds() - _startedAt));
    _now = ClockSeconds() - _startedAt;
}

double Hand::ClockSeconds() const {
    return (_game.device.clock.UtcNow() - SimulatedClock::DefaultStart()).TotalSeconds();
}

bool Habit::Take(const Hand& hand) {
    if (!IsDue(hand)) return false;
    // Counts from now, not from the missed due time, so a neglected habit does not fire repeatedly
    // to catch up.
    Done(hand);
    return true;
}

}  // namespace henvale
