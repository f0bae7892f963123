#pragma once

#include "drive/autoplay/Glance.h"

namespace henvale {

class Driver;

/// The autoplayer's only way to the game: one finger, and a look at the screen. Each gesture takes its time, after
/// which what was seen before is out of date.
class Hand {
public:
    /// From one tap to the next, in seconds.
    static constexpr double BEAT = 0.25;

    explicit Hand(Driver& game);

    const Glance& Look();
    /// The class of the dialog in front, or nothing on the play screen.
    std::string FrontDialog() const;
    /// Seconds since the hand was made.
    double Now() const { return _now; }

    /// These do nothing and answer false if the control is missing, greyed out or covered.
    bool Tap(SceneObject* control);
    bool Tap(std::string_view name, const SceneObject* parent = nullptr) { return Tap(Look().Find(name, parent)); }
    bool Hold(SceneObject* object, double seconds);
    void HoldAt(Vec2 point, double seconds);
    /// Drags a list upwards by most of its height, or downwards.
    void Scroll(const SceneObject& list, bool towardsEnd = true);
    void Back();
    void Wait(double seconds = BEAT);

private:
    /// Plays out the beat that a gesture began in.
    void Finish();
    double ClockSeconds() const;

    Driver& _game;
    std::optional<Glance> _glance;
    double _startedAt;
    double _now = 0;
};

/// Something that is done every so often. It is due from the start.
class Habit {
public:
    explicit Habit(double seconds) : _seconds(seconds) {}

    bool IsDue(const Hand& hand) const { return hand.Now() >= _dueAt; }
    void Done(const Hand& hand) { _dueAt = hand.Now() + _seconds; }
    /// Whether it is due; if so it counts as done.
    bool Take(const Hand& hand);

private:
    double _seconds;
    double _dueAt = 0;
};

}  // namespace henvale
