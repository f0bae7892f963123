#pragma once

#include "platform/device/BuildSettings.h"
#include "support/Settling.h"
#include "ui/dialogs/MenuDialog.h"

namespace henvale {

/// Opens the developer menu from the main menu: through its hidden control where the build has one, else as its button
/// would.
inline void EnterDeveloperMenu(Driver& game) {
    if (!BuildSettings::DEVELOPER_MENU) {
        game.Get<MenuDialog>().OnDeveloperMenuPressed();
        game.Wait(DIALOG_OPENING_SECONDS);
        return;
    }
    for (int press = 0; press < 100 && !game.Find("DeveloperButton"); ++press) game.Tap("MenuDialog/Logo");
    TapAndSettle(game, "DeveloperButton");
}

}  // namespace henvale
