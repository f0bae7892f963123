#include "drive/monkey/RewardLedger.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "drive/DriverError.h"
#include "platform/device/Json.h"
#include "platform/services/Analytics.h"

namespace henvale {
namespace {

// An entry is a design event's name, or "Paid:<item type>:<item id>", with a full stop at its end.
// The patterns below match its beginning.
using Patterns = std::array<std::string_view, 4>;

/// Each cause allows one payment.
struct Rule {
    Patterns causes;
    Patterns payments;
    /// Causes that lead to nothing, such as a cancelled purchase, do not add up beyond this.
    int mostOutstanding = 1;
};

constexpr std::string_view RETURN = "Return.";
constexpr std::string_view SALE = "Sale.";
constexpr std::string_view NEW_GAME = "Paid:Reward:SoftCurrencyStartingAmount";
constexpr std::string_view PRESTIGE_RESET = "Paid:Reward:SoftStartingAmount";
constexpr std::string_view TASK = "Progress:FinishedTasks:";
constexpr std::string_view DAILY_GIFT = "Progress:FinishedTasks:DAILY";

constexpr Rule RULES[] = {
    {{"Interaction:Buttons:SpinWheel."}, {"Paid:Reward:SpinWheel"}},
    {{"Progress:TempMission:Started:"},
     {"Paid:Reward:ChickensGoBoom", "Paid:Reward:ChickenHunt", "Paid:Reward:Hyperactive"}},
    {{DAILY_GIFT}, {"Paid:Reward:DailyGift"}},
    {{"Progress:Tutorial:Completed:"}, {"Paid:Reward:TutorialReward"}},
    {{"Interaction:Buttons:CollectRewardDialog"}, {"Paid:Reward:Generic", "Paid:Reward:NotificationGift"}},
    {{SALE}, {"Paid:IAP:HardCurrency"}},
    {{"Ads:AdStarted:"}, {"Ads:AdFinished:"}},
    {{"Ads:AdFinished:", "Ads:Skipped:FreeAdSkip:"},
     {"Paid:Reward:VideoAd", "Paid:OfflineEarnings:OfflineEarningsDoubled"}},
    // The last return's earnings may still be waiting in their dialog.
    {{RETURN}, {"Paid:OfflineEarnings:"}, 2},
};

constexpr Patterns ONE_OFFS{TASK, "Progress:Tutorial:Completed:", "Paid:Reward:TwitterReward",
                            "Paid:Reward:FacebookReward"};

bool Matches(std::string_view entry, const Patterns& patterns) {
    return std::ranges::any_of(patterns, [entry](std::string_view p) { return !p.empty() && entry.starts_with(p); });
}

/// Empty for an event that the ledger has no use for.
std::string EntryOf(const Json& event) {
    const std::string kind = event["kind"].AsString();
    if (kind == "design") return event["name"].AsString() + '.';
    if (kind != "resource" || event["flow"].AsInt() != static_cast<int>(ResourceFlow::SOURCE)) return {};
    // A product pays in several currencies at once, so there the currency says more than the product's id.
    const std::string type = event["itemType"].AsString();
    return fmt::format("Paid:{}:{}.", type, event[type == "IAP" ? "currency" : "itemId"].AsString());
}

}  // namespace

// Anything may have been earned before the ledger was opened.
RewardLedger::RewardLedger() : _dues(std::size(RULES), 1) {}

void RewardLedger::Note(const Json& event) {
    const std::string entry = EntryOf(event);
    if (entry.empty()) return;
    if (entry.starts_with(NEW_GAME)) ForgetOneOffs("");
    if (entry.starts_with(PRESTIGE_RESET)) ForgetOneOffs(TASK);
    NoteDues(entry);
    NoteOneOff(entry);
}

void RewardLedger::ExpectReturn() {
    NoteDues(RETURN);
}

void RewardLedger::NoteSale() {
    NoteDues(SALE);
}

void RewardLedger::NoteSave() {
    _savedOneOffs.merge(_unsavedOneOffs);
}

void RewardLedger::NoteDues(std::string_view entry) {
    for (std::size_t i = 0; i < _dues.size(); ++i) {
        if (Matches(entry, RULES[i].causes)) _dues[i] = std::min(_dues[i] + 1, RULES[i].mostOutstanding);
        if (Matches(entry, RULES[i].payments) && --_dues[i] < 0) {
            throw DriverError(fmt::format("paid more often than earned: {}", entry));
        }
    }
}

void RewardLedger::NoteOneOff(const std::string& entry) {
    if (!Matches(entry, ONE_OFFS) || entry.starts_with(DAILY_GIFT)) return;
    if (_savedOneOffs.contains(entry) || !_unsavedOneOffs.insert(entry).second) {
        throw DriverError(fmt::format("paid a second time: {}", entry));
    }
}

void RewardLedger::ForgetOneOffs(std::string_view prefix) {
    for (std::set<std::string>* paid : {&_savedOneOffs, &_unsavedOneOffs}) {
        std::erase_if(*paid, [prefix](const std::string& entry) { return entry.starts_with(prefix); });
    }
}

}  // namespace henvale
