#include "drive/autoplay/TutorialFollower.h"

#include "platform/animation/Animator.h"

namespace henvale {
namespace {

constexpr double READING_SECONDS = 1;
constexpr double LONG_HOLD_SECONDS = 3;

/// The hand acts out what the step asks: it stays pressed down on a target that wants a finger held on it.
bool HandHolds(const SceneObject* hand) {
    const SceneObject* fingertip = hand ? hand->FindChild("Fingertip") : nullptr;
    const auto* gesture = fingertip ? fingertip->Get<Animator>() : nullptr;
    return gesture && gesture->CurrentState() == "hold";
}

}  // namespace

bool TutorialFollower::Act() {
    if (Look().Find("HouseVideo")) {
        hand.Wait();
        return true;
    }
    const SceneObject* overlay = Look().Find("TutorialStepOverlay");
    if (!overlay) return false;

    const SceneObject* tapArea = Look().Find("TapArea", overlay);
    const SceneObject* spotlight = Look().Find("BlockTapsLayer", overlay);
    // A step that asks for a tap anywhere says so, and the words are clear of whatever it shows.
    const SceneObject* goOn = Look().Find("ContinueHint", overlay);
    const bool holds = HandHolds(Look().Find("HandPointer", overlay));
    if (tapArea) {
        const SceneObject* aim = spotlight ? spotlight : goOn ? goOn : tapArea;
        hand.HoldAt(aim->ScreenRect().Centre(), holds ? LONG_HOLD_SECONDS : 0);
    } else {
        hand.Wait(READING_SECONDS);
    }
    return true;
}

}  // namespace henvale
