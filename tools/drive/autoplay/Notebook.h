#pragma once

#include <array>
#include <limits>
#include <optional>

#include "core/records/Room.h"

namespace henvale {

/// Something to spend coins on.
struct Wish {
    int room = 0;
    double price = 0;   ///< Of the next press.
    double effort = 0;  ///< What it costs all told, for what it brings. The least is bought first.
};

/// What the autoplayer remembers of the farm, all of it from having seen it. A new farm gets a new notebook.
struct Notebook {
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    struct RoomNote {
        bool known = false;  ///< Its icon has been seen.
        bool owned = false;
        /// The best buy when last seen; of a locked room, the room itself. A room not yet seen is worth a look.
        Wish wish;
        std::array<int, Room::SLOT_COUNT> stars{};
        int hens = 0;
        double eggPrice = 0;        ///< Of the cheapest egg.
        double cashForManager = 0;  ///< The least cash at which the next manager is worth hiring.
        double visitedAt = 0;

        int BestStars() const;
    };

    std::array<RoomNote, Room::ROOM_COUNT> rooms;
    int shownRoom = 0;
    /// The least cash at which the upgrades are worth another look.
    double cashForUpgrades = 0;

    Notebook();

    RoomNote& Here() { return rooms.at(shownRoom); }
    int RoomsOwned() const;
    /// The room with the finest hens, where taps pay best.
    int HomeRoom() const;
    /// As the number of stars that she takes.
    int FinestHen() const { return rooms.at(HomeRoom()).BestStars(); }
    /// The best buy among the rooms owned and the next one.
    const Wish& BestWish() const;
};

}  // namespace henvale
