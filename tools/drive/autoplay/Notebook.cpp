/*
 * Answers farm-wide questions by scanning the notes of the rooms, with room 0, owned from the
 * start, as the first candidate.
 */
#include "drive/autoplay/Notebook.h"

#include <algorithm>

namespace henvale {

int Notebook::RoomNote::BestStars() const {
    return std::ranges::max(stars);
}

Notebook::Notebook() {
    rooms.front().owned = true;
    for (int room = 0; room < Room::ROOM_COUNT; ++room) rooms[room].wish.room = room;
}

int Notebook::RoomsOwned() const {
    return static_cast<int>(std::ranges::count_if(rooms, &RoomNote::owned));
}

int Notebook::HomeRoom() const {
    int home = 0;
    for (int room = 1; room < Room::ROOM_COUNT; ++room) {
        // A tie keeps the earlier room.
        if (rooms[room].hens > 0 && rooms[room].BestStars() > rooms[home].BestStars()) home = room;
    }
    return home;
}

const Wish& Notebook::BestWish() const {
    const Wish* best = &rooms.front().wish;
    for (int room = 1; room < Room::ROOM_COUNT; ++room) {
        const bool inReach = rooms[room].known && (rooms[room].owned || rooms[room - 1].owned);
        // Effort starts at 0, so a known room within reach wins over costlier wishes until its
        // effort is filled in.
        if (inReach && rooms[room].wish.effort < best->effort) best = &rooms[room].wish;
    }
    return *best;
}

}  // namespace henvale
