#pragma once

#include "farm/play/PlayView.h"
#include "platform/device/Clock.h"
#include "support/Farm.h"

namespace henvale {

class Driver;

struct PileRange {
    int least;
    int most;
};

/// Leaves room for what the hens lay in a frame or two, since a pile over the limit sells itself.
inline constexpr PileRange FULL_PILE{PlayView::MAX_PILE_SIZE - 30, PlayView::MAX_PILE_SIZE - 20};

/// Nine hens in each of the first `rooms` rooms, with all that can add to a frame's work: the best managers, ten
/// levels of every upgrade, mutations, the ad boost, running offers and a stock of every ability.
Farm BusyFarm(int rooms = Room::ROOM_COUNT, DateTime savedAt = SimulatedClock::DefaultStart());

/// Presses the button of each timed ability that is not running, and so keeps all three going.
void KeepAbilitiesRunning();

/// Has one hen of each room lay at once: the next with each turn.
void LayInEveryRoom(int turn);
/// Has the hens lay in turn, and lets their eggs land.
void FillPile(Driver& game, int size);
/// Takes the oldest eggs away, so that the pile stays as it is while the hens go on laying. Returns how many.
int TrimPile(int size);

}  // namespace henvale
