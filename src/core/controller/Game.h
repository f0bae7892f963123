#pragma once

#include "core/controller/GameController.h"
#include "core/data/ItemDatabase.h"
#include "core/records/GameState.h"

/// Short ways to the running game, for code that runs only in a live game scene. Elsewhere they throw.
namespace henvale::Game {

inline GameController& Controller() {
    GameController* controller = GameController::InstanceOrNull();
    if (!controller) ThrowNullHandle();
    return *controller;
}

inline GameState& State() {
    return *Controller().gameState;
}

inline GameEconomy& Economy() {
    return Controller().economy;
}

inline const ItemDatabase& Items() {
    return *Controller().itemDatabase;
}

/// The live state, or null outside the game scene.
inline GameState* StateOrNull() {
    const GameController* controller = GameController::InstanceOrNull();
    return controller ? controller->gameState.get() : nullptr;
}

}  // namespace henvale::Game
