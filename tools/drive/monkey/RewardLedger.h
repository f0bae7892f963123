#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace henvale {

class Json;

/// Follows the game's analytics events, and throws a DriverError at a reward that is paid twice: one that is paid
/// more often than it was earned, or a one-off that comes round again.
class RewardLedger {
public:
    RewardLedger();

    void Note(const Json& event);
    /// The player is about to come back to the game, which may pay for the time away at once.
    void ExpectReturn();
    /// The store sold a product, which pays when the game hears of it.
    void NoteSale();
    /// All that has been noted is in the save.
    void NoteSave();
    /// The game has died, so it may rightly pay again what it had not saved.
    void NoteDeath() { _unsavedOneOffs.clear(); }

private:
    void NoteDues(std::string_view entry);
    void NoteOneOff(const std::string& entry);
    void ForgetOneOffs(std::string_view prefix);

    /// For each rule, how many payments are outstanding.
    std::vector<int> _dues;
    std::set<std::string> _savedOneOffs;
    std::set<std::string> _unsavedOneOffs;
};

}  // namespace henvale
