#pragma once

#include "core/controller/GameController.h"
#include "drive/Driver.h"

namespace henvale {

/// Long enough for a dialog to have popped in.
inline constexpr double DIALOG_OPENING_SECONDS = 0.5;

/// Scrolls to the target, taps it, and lets whatever opens settle.
inline void TapAndSettle(Driver& game, const Target& target) {
    game.WaitUntil([&game] { return !game.Controller().UiTabsOnCooldown(); });
    if (!game.CanTouch(target)) game.ScrollTo(target);
    game.Tap(target);
    game.Wait(DIALOG_OPENING_SECONDS);
}

inline void WaitForDialog(Driver& game, const char* viewClass, Driver::Duration limit = 10) {
    game.WaitUntil([&] { return game.IsOpen(viewClass); }, limit, viewClass);
    game.Wait(DIALOG_OPENING_SECONDS);
}

}  // namespace henvale
