/*
 * Drains the driver's log and events into tallies and the reward ledger, and throws a DriverError
 * when it meets an exception or an unsound balance. Reading uses things up: the log is cleared and
 * the event list swapped out, so a later call sees only what is new. Code that needs either must
 * read it before Inspect does.
 */
#include "drive/monkey/Inspector.h"

#include <cctype>
#include <cmath>

#include "drive/Driver.h"
#include "platform/services/LocalStore.h"

namespace henvale {
namespace {

/// Paying a price that was rounded up can leave a debt of less than 1.
constexpr float LOWEST_BALANCE = -1;
/// How a save that worked begins its line.
constexpr std::string_view SAVED = "saved GameState";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A run of digits becomes a single '#', so "slot 12 of 305" and "slot 3 of 7" both count under
// "slot # of #".
std::string WithoutNumbers(std::string_view text) {
    std::string general;
    for (const char c : text) {
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // outside ASCII can have.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            general += c;
        } else if (!general.ends_with('#')) {
            general += '#';
        }
    }
    return general;
}

bool IsLandmark(std::string_view event) {
    return event.ends_with("(Clone)") || event.starts_with("Progress:Tutorial:Completed:") ||
           event.starts_with("Progress:TempMission:") || event.starts_with("Ads:Results:") ||
           Contains(event, "Prestige");
}

}  // namespace

void Inspector::Inspect() {
    // The log comes first: a save that it reports may be older than the events that came with it.
    ReadLog();
    ReadEvents();
    // The input just sent may have ended the game.
    if (_game.IsRunning()) CheckBalances();
}

void Inspector::ReadLog() {
    for (const LogLine& line : _game.device.log.Lines()) {
        if (line.text.starts_with(SAVED)) {
            rewards.NoteSave();
            ++_seen[std::string(SAVED)];
        }
        if (line.text.starts_with(LocalStore::SALE_LOG)) {
            rewards.NoteSale();
            ++_seen[WithoutNumbers(line.text)];
        }
        // Saves and sales are noted above this filter, so they count at whatever level they were
        // logged.
        if (line.level != LogLevel::ERROR) continue;
        // An exception stops the run; other error lines are only counted.
        if (line.text.starts_with("Exception") || Contains(line.text, "Stacktrace")) throw DriverError(line.text);
        ++_errors[WithoutNumbers(line.text)];
    }
    _game.device.log.Clear();
}

void Inspector::ReadEvents() {
    for (const Json& event : std::exchange(_game.device.host.events, {})) {
        if (event["service"].AsString() != "game") continue;
        // The ledger gets every event of the game, the tally only the landmarks.
        rewards.Note(event);
        if (const std::string name = event["name"].AsString(); IsLandmark(name)) ++_seen[WithoutNumbers(name)];
    }
}

void Inspector::CheckBalances() const {
    for (const Currency currency : {Currency::SOFT, Currency::HARD, Currency::PRESTIGE}) {
        const float balance = _game.Money(currency);
        // Infinity would pass the lower bound alone, hence the finite check. A balance of -0.5 is
        // accepted, -1.5 is not.
        if (std::isfinite(balance) && balance >= LOWEST_BALANCE) continue;
        throw DriverError(fmt::format("the {} balance is {}", EnumName(currency), balance));
    }
}

}  // namespace henvale
