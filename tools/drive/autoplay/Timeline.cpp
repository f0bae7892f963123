/*
 * Records a run as dated milestones and regular samples. Each look rebuilds the full set of
 * achievements from the game's state, and whatever _achieved does not yet hold becomes a
 * milestone. The times passed to Observe should not run backwards, since both due times only move
 * forward.
 */
#include "drive/autoplay/Timeline.h"

#include "core/data/ChickData.h"
#include "drive/Driver.h"

namespace henvale {
namespace {

constexpr double SECONDS_BETWEEN_LOOKS = 2;
constexpr double SECONDS_BETWEEN_SAMPLES = 60;

}  // namespace

// Achievements() reads _game, so _game has to stay declared ahead of _achieved.
Timeline::Timeline(const Driver& game) : _game(game), _achieved(Achievements()) {}

void Timeline::Observe(double seconds) {
    if (seconds < _nextLookAt) return;
    _nextLookAt = seconds + SECONDS_BETWEEN_LOOKS;
    const auto at = static_cast<int>(seconds);
    for (const std::string& what : Achievements()) {
        // The insertion succeeds only the first time, so a text is recorded once.
        if (_achieved.insert(what).second) milestones.Push(Json::Object({{"at", at}, {"what", what}}));
    }

    if (seconds < _nextSampleAt) return;
    // Steps along a fixed grid instead of from now: a sample taken at 61.5 leaves the next one due
    // at 120, so delays do not add up.
    _nextSampleAt += SECONDS_BETWEEN_SAMPLES;
    samples.Push(Json::Object({{"at", at},
                               {"earned", _game.State().statistics.lifetimeSoftMoneyEarned},
                               {"coins", _game.Money()},
                               {"cash", _game.Money(Currency::HARD)},
                               {"prestige", _game.Money(Currency::PRESTIGE)},
                               {"rooms", _game.Controller().HowManyRoomsAreUnlocked()}}));
}

std::set<std::string> Timeline::Achievements() const {
    const GameState& state = _game.State();
    std::set<std::string> achieved;
    for (const Room& room : state.rooms) {
        if (room.unlocked) achieved.insert(room.title);
        for (const ItemSlot& nest : room.itemSlots) {
            if (nest.starLevel > 0) achieved.insert("First star");
            if (const ChickItem* hen = nest.item(); hen && hen->type) achieved.insert(hen->type->title);
        }
    }
    if (state.reachedPrestige) achieved.insert("Prestige offered");
    if (const int resets = state.statistics.lifetimePrestigeResetsUsed; resets > 0) {
        // The count is part of the text, which makes a later reset a new milestone.
        achieved.insert("Reset " + std::to_string(resets));
    }
    return achieved;
}

}  // namespace henvale
