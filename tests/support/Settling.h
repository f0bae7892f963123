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

/// Collects from or else closes each dialog over the play screen, and whatever opens in its place.
inline void CloseEveryDialog(Driver& game) {
    constexpr int MOST_DIALOGS = 5;
    for (int dialog = 0; dialog < MOST_DIALOGS && game.Views().size() > 1; ++dialog) {
        // A dialog takes touches only once it has opened.
        game.Wait(1);
        if (game.CanTouch("CollectButton")) {
            TapAndSettle(game, "CollectButton");
        } else {
            game.Back();
            game.Wait(DIALOG_OPENING_SECONDS);
        }
    }
    game.Wait(1);
}

}  // namespace henvale
