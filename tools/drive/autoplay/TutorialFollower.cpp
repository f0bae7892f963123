#include "drive/autoplay/TutorialFollower.h"

namespace henvale {
namespace {

constexpr double READING_SECONDS = 1;
constexpr double LONG_HOLD_SECONDS = 3;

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
    const bool holds = Look().Text(overlay).find("Press and hold") != std::string::npos;
    if (tapArea) {
        hand.HoldAt((spotlight ? spotlight : tapArea)->ScreenRect().Centre(), holds ? LONG_HOLD_SECONDS : 0);
    } else {
        hand.Wait(READING_SECONDS);
    }
    return true;
}

}  // namespace henvale
