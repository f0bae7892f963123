#pragma once

#include <string>

#include "drive/monkey/Tally.h"
#include "platform/device/DateTime.h"
#include "platform/device/Json.h"
#include "platform/device/Random.h"

namespace henvale {

class Driver;

/// Launches the game from damaged copies of its present state. Each time the game must start, keep a file that it
/// cannot read, and stand a little of the monkey. A fault throws a DriverError. See docs/robustness.md.
class SaveFuzzer {
public:
    SaveFuzzer(Driver& game, std::uint64_t seed);

    void Run(int caseCount);

    /// By the kind of damage, and whether the file was loaded or set aside.
    const Tally& Outcomes() const { return _outcomes; }
    const Tally& Errors() const { return _errors; }

private:
    void TryFile(const char* damage, const std::string& bytes);

    Driver& _game;
    RandomStream _chance;
    Json _soundSave;
    DateTime _savedAt;
    Tally _outcomes;
    Tally _errors;
};

}  // namespace henvale
