#pragma once

#include <string>

#include "platform/math/Vec2.h"

namespace henvale {

class Driver;
class RandomStream;
class TutorialStepOverlay;

/// A patient player who wants to get back to the hens: follows the tutorial, sits the mission out and leaves the
/// dialogs, by touch and the back key alone. Throws a DriverError if the farm cannot be reached and played.
class WayBack {
public:
    WayBack(Driver& game, RandomStream& chance) : _game(game), _chance(chance) {}

    void ReachAndPlayFarm();

private:
    /// Gives what still stands in the way, or nothing once the farm has been played.
    std::string TakeStep();
    void FollowTutorial(const TutorialStepOverlay& overlay);
    void StartMissionClock();
    void LeaveDialog();
    std::string TryFarm();
    bool NestAnswers();
    bool MenuOpensAndCloses();
    bool TapIfShown(const char* control);
    void TapAnyControl();
    void Hold(Vec2 point);
    void AwaitCooldown();
    void Pause();

    Driver& _game;
    RandomStream& _chance;
};

}  // namespace henvale
