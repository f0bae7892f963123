#pragma once

#include <string>
#include <vector>

#include "core/records/ItemSlot.h"
#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// One room of the farm. Its nests are never added or removed, so a pointer to one lasts as long as the room.
struct Room {
    enum class RoomType { BARN, KITCHEN, LABORATORY };

    /// The rooms of a farm, and the nests of a room.
    static constexpr int ROOM_COUNT = 7;
    static constexpr int SLOT_COUNT = 9;
    static constexpr int MAX_ROOM_LEVEL = 3;
    static constexpr int NO_MANAGER = -1;

    std::string title;
    Sprite icon;
    bool unlocked = false;
    MoneyValue softPrice{Currency::SOFT, 0};
    MoneyValue hardPrice{Currency::HARD, 0};
    bool isKitchen = false;
    bool isLaboratory = false;
    float profitFactor = 1;
    int roomIndex = 0;
    RoomType roomType = RoomType::BARN;
    int roomLevel = 1;
    std::vector<ItemSlot> itemSlots = std::vector<ItemSlot>(SLOT_COUNT);
    /// The hired manager's row.
    int roomManagerIndex = NO_MANAGER;

    Room() = default;
    /// A locked room of empty nests, priced by the economy.
    Room(std::string toTitle, int toIndex, int newRoomLevel);

    void UpdateRoomPrice();
    int OccupiedSlotCount() const;
    const MoneyValue& GetSoftPrice() const { return softPrice; }
    const MoneyValue& GetHardPrice() const { return hardPrice; }
};

constexpr auto EnumNames(Room::RoomType) {
    return std::array{"BARN", "KITCHEN", "LABORATORY"};
}

}  // namespace henvale
