/*
 * Plays one move of whichever mission is on screen, leaves the turn to others when a dialog is in
 * front, and waits a beat when nothing could be touched.
 */
#include "drive/autoplay/MissionPlayer.h"

namespace henvale {
namespace {

constexpr double POP_SECONDS = 0.4;
/// A flying hen has to be spotted first.
constexpr double REACTION_SECONDS = 0.5;

}  // namespace

bool MissionPlayer::Act() {
    if (!Look().Find("MissionBackdrop") || !hand.FrontDialog().empty()) return false;
    bool touched = false;
    if (const SceneObject* grid = Look().Find("GoBoomGrid")) {
        touched = PopHen(*grid);
    } else if (Look().Find("ChickHuntMissionOverlay")) {
        hand.Wait(REACTION_SECONDS);
        // Looked up after the wait, which discards the earlier glance.
        touched = hand.Tap("FlyingHen*");
    } else {
        touched = hand.Tap("MissionTapArea");
    }
    if (!touched) hand.Wait();
    return true;
}

bool MissionPlayer::PopHen(const SceneObject& grid) {
    return hand.Hold(Look().Find("ItemContainer", &grid), POP_SECONDS);
}

}  // namespace henvale
