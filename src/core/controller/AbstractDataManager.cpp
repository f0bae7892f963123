/*
 * Copies the controller's state and item table into the manager, and tries again on later calls
 * until both are there.
 */
#include "core/controller/AbstractDataManager.h"

#include "core/controller/GameController.h"
#include "platform/device/Log.h"

namespace henvale {

void AbstractDataManager::Init() {
    if (_initialized) return;
    if (const GameController* controller = GameController::InstanceOrNull()) {
        _gameState = controller->gameState;
        _itemDatabase = controller->itemDatabase;
    }
    if (!_itemDatabase) Log::Error("ERROR AbstractDataManager.Init: given itemDatabase null.");
    if (!_gameState) Log::Error("ERROR AbstractDataManager.Init: given gameState null.");
    // Both are needed. A manager that starts before the controller has its state stays unbound,
    // and a later `IsInitialized` binds it.
    _initialized = _itemDatabase && _gameState;
}

bool AbstractDataManager::IsInitialized(std::string_view methodName) {
    Init();
    if (!_initialized) Log::Warning("WARNING AbstractDataManager.IsInitialized {}: not initialized!", methodName);
    return _initialized;
}

}  // namespace henvale
