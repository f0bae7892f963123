#pragma once

#include "drive/Driver.h"
#include "support/Farm.h"
#include "support/Settling.h"

namespace henvale {

/// A player who has been around long enough for every offer. They start within `OFFERS_START` of the launch.
inline Farm RegularCustomer() {
    return Farm().WithHens(4).With([](GameState& state) {
        state.statistics.lifetimePlayTime = TimeSpan::FromHours(2);
        state.statistics.playSessionCount = 3;
    });
}

inline constexpr double OFFERS_START = 4;

inline void OpenShop(Driver& game, const char* tab) {
    TapAndSettle(game, "ShopButton");
    TapAndSettle(game, tab);
}

/// Presses a buy button and confirms the purchase on the store's sheet.
inline void Purchase(Driver& game, const Target& buyButton) {
    TapAndSettle(game, buyButton);
    TapAndSettle(game, "ConfirmButton");
}

}  // namespace henvale
