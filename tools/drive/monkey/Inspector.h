#pragma once

#include "drive/monkey/RewardLedger.h"
#include "drive/monkey/Tally.h"

namespace henvale {

class Driver;

/// Checks what must hold whatever the player does: sound balances, no exception and no reward paid twice. It uses up
/// the driver's log and events as it goes, so that a long run stays small.
class Inspector {
public:
    RewardLedger rewards;

    explicit Inspector(Driver& game) : _game(game) {}

    /// Looks at all that has happened since the last call, and throws a DriverError at a fault.
    void Inspect();

    /// The error lines, with each number in them written as '#'.
    const Tally& Errors() const { return _errors; }
    /// The views that were opened, the purchases confirmed, the saves that worked, and the tutorials, missions, resets
    /// and videos that were finished.
    const Tally& Seen() const { return _seen; }

private:
    void ReadLog();
    void ReadEvents();
    void CheckBalances() const;

    Driver& _game;
    Tally _errors;
    Tally _seen;
};

}  // namespace henvale
