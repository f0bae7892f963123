/*
 * Makes one move of the daily work per call, in a fixed order of urgency: a sale, the round of the
 * room shown, a trip to an overdue room, then the home room's hens. Decisions rest on the screen
 * and on the shared notebook, whose hen count for this room is refreshed first. A round spreads
 * over many calls, and _roundTaps carries its progress between them.
 */
#include "drive/autoplay/Farmhand.h"

#include <algorithm>

#include "core/data/Rows.h"
#include "ui/hud/LoadBar.h"

namespace henvale {
namespace {

constexpr double SECONDS_BETWEEN_ROUNDS = 600;
constexpr double SECONDS_BEFORE_WAKING = 30;
constexpr int TAPS_TO_WAKE = 3;
constexpr float TOO_STRESSED = 0.6f;

}  // namespace

bool Farmhand::Act() {
    const std::vector<int> slots = OccupiedSlots();
    notes.Here().hens = Count(slots);
    if (_sale.Take(hand)) {
        // The pan cooks what is on the floor, so it comes just before the sale.
        const bool cooks = Look().Text(Look().Find("RoomTitle")).ends_with("Kitchen");
        if (cooks && hand.Tap("RoomSpecialButton")) hand.Wait(1);
        if (!hand.Tap("SellAllButton")) hand.Wait();
        return true;
    }
    if (IsOverdue(notes.shownRoom)) return DoRound(slots);
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        if (IsOverdue(room) && GoTo(room)) return true;
    }
    if (!GoTo(notes.HomeRoom()) && !TapFinestHen(slots)) hand.Wait();
    return true;
}

std::vector<int> Farmhand::OccupiedSlots() const {
    std::vector<int> slots;
    for (int slot = 0; slot < Room::SLOT_COUNT; ++slot) {
        const SceneObject* nest = Nest(slot);
        if (nest && Look().Find("ItemContainer", nest)) slots.push_back(slot);
    }
    return slots;
}

bool Farmhand::IsOverdue(int room) const {
    const Notebook::RoomNote& note = notes.rooms.at(room);
    const double away = hand.Now() - note.visitedAt;
    // Within 30 seconds of a visit a room is never overdue, even if its icon still shows it
    // asleep.
    if (!note.owned || away < SECONDS_BEFORE_WAKING) return false;
    const SceneObject* icon = Look().Find("Room" + std::to_string(room));
    return away > SECONDS_BETWEEN_ROUNDS || (icon && Look().Find("Sleeping", icon));
}

bool Farmhand::DoRound(const std::vector<int>& slots) {
    // Three calls go to each nest: with two nests, counts 0 to 2 tap the first, 3 to 5 the second,
    // and 6 finds no row and closes the round.
    if (const int* slot = RowAt(slots, _roundTaps++ / TAPS_TO_WAKE)) {
        if (!hand.Tap(Nest(*slot))) hand.Wait();
        return true;
    }
    _roundTaps = 0;
    // Stamped only at the end, since a fresh visit makes IsOverdue false and would cut the round
    // short.
    notes.Here().visitedAt = hand.Now();
    if (!hand.Tap("RoomSpecialButton")) hand.Wait();
    return true;
}

bool Farmhand::TapFinestHen(std::vector<int> slots) {
    std::erase_if(slots, [this](int slot) {
        const SceneObject* bar = Look().Find("StressBar", Nest(slot));
        return bar && bar->Get<LoadBar>()->Progress() > TOO_STRESSED;
    });
    // The maximum below needs at least one slot.
    if (slots.empty()) return false;
    const auto starsOf = [this](int slot) { return notes.Here().stars.at(slot); };
    const int most = starsOf(std::ranges::max(slots, {}, starsOf));
    std::erase_if(slots, [&](int slot) { return starsOf(slot) < most; });
    // Equally fine hens take turns: with three of them, taps 0, 1, 2 and 3 go to the first,
    // second, third and first.
    return hand.Tap(Nest(slots[_taps++ % slots.size()]));
}

}  // namespace henvale
