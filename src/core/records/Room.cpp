/*
 * Builds a room and keeps its soft and hard prices in step with the economy's formulas for its
 * index.
 */
#include "core/records/Room.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/economy/GameEconomy.h"
#include "platform/device/Log.h"

namespace henvale {

Room::Room(std::string toTitle, int toIndex, int newRoomLevel)
    : title(std::move(toTitle)), roomIndex(toIndex), roomLevel(newRoomLevel) {
    // Needs roomIndex, which the initializer list has already set.
    UpdateRoomPrice();
}

void Room::UpdateRoomPrice() {
    if (!GameController::InstanceOrNull()) {
        constexpr float FALLBACK_PRICE = 99999;
        Log::Error(
            "Room.UpdateRoomPrice: GameController.Instance is null || GameController.Instance.economy is null. Should "
            "not happen.");
        // Both prices get a placeholder, which stays until UpdateRoomPrice runs again with a
        // controller present.
        softPrice = {Currency::SOFT, FALLBACK_PRICE};
        hardPrice = {Currency::HARD, FALLBACK_PRICE};
        return;
    }
    softPrice = GameEconomy::CalculateRoomPriceSoft(roomIndex);
    hardPrice = GameEconomy::CalculateRoomPriceHard(roomIndex);
}

int Room::OccupiedSlotCount() const {
    // Counts the slots whose isEmpty is false.
    return static_cast<int>(std::ranges::count(itemSlots, false, &ItemSlot::isEmpty));
}

}  // namespace henvale
