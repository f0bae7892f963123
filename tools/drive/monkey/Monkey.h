#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "drive/monkey/Inspector.h"
#include "drive/monkey/Spots.h"
#include "platform/device/Random.h"

namespace henvale {

/// Does to the game whatever a player and a phone can do, at random, and checks it after each input. The same seed on
/// the same game gives the same run. A fault throws a DriverError that lists the last inputs.
/// See docs/robustness.md.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : _game(game), _chance(seed), _inspector(game) {}

    /// Sends that many inputs, with a `CheckPlayable` every so often.
    void Play(int inputCount);
    /// Finds the way back to the farm from wherever the game is, and plays it.
    void CheckPlayable();
    /// One input of the kind that `Inputs` counts as `kind`, such as "restart", and the check after it.
    void Send(std::string_view kind);

    /// By kind.
    const Tally& Inputs() const { return _inputs; }
    const Inspector& Findings() const { return _inspector; }

private:
    struct Input {
        const char* name;
        int weight;
        void (Monkey::*send)();
    };

    /// With how often each is picked.
    static std::span<const Input> Kinds();
    const Input& PickInput();
    void Send(const Input& input);
    void Step(const char* name, const std::function<void()>& action);
    std::string DescribeScene() const;

    // Fingers and keys
    void Tap();
    void TapAnywhere();
    void DoubleTap();
    void Hold();
    void TwoFingers();
    void Drag();
    void Back();
    void Idle();
    void CatchSpecialEgg();

    // The phone
    void Background();
    void Interrupt();
    void Restart();
    void Kill();
    void JumpClock();
    void ChangeTimeZone();
    void ChangeAds();
    void ChangeNetwork();

    Vec2 PickControl();
    Vec2 PickPoint();
    double PickTimeAway();
    void Dawdle();
    void PassTime(double seconds);
    bool OneIn(int count) { return _chance.Range(0, count) == 0; }
    /// Adds to the description of the current input.
    void Note(const std::string& detail) { _trail.back() += ' ' + detail; }

    Driver& _game;
    RandomStream _chance;
    Inspector _inspector;
    int _inputsSent = 0;
    Tally _inputs;
    /// By view and control.
    Tally _touches;
    std::deque<std::string> _trail;
};

}  // namespace henvale
