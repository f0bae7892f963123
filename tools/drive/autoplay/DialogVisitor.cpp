/*
 * Deals with the dialog in front, a step per turn. A newly seen dialog resets the state kept per
 * dialog and gets a moment to open. On later turns a table picks the handler by the dialog's name,
 * and the dialog is left once that handler answers false or if there is none. Prices seen on the
 * way go into the shared notebook, where Errands and Builder read them to decide when a dialog is
 * worth opening or an egg can be paid for.
 */
#include "drive/autoplay/DialogVisitor.h"

#include <algorithm>

#include "platform/controls/Toggle.h"

namespace henvale {
namespace {

constexpr double OPENING_SECONDS = 0.5;
// With 5 coins the profits are 1 + 5 * 0.1 = 1.5 times the base.
constexpr double PROFIT_PER_PRESTIGE_COIN = 0.1;
/// A reset is worth it when it multiplies the profits by this much...
constexpr double RESET_GAIN = 2;
/// ...unless the last room is next.
constexpr int ROOMS_TOO_MANY_TO_RESET = Room::ROOM_COUNT - 1;
constexpr int SCROLLS_THROUGH_UPGRADES = 3;

// How many times its price the purse must hold before a thing is bought: the smaller the gain, the more.
constexpr double BEST_BUY = 1;
constexpr double MANAGER_BUY = 3;
constexpr double GOOD_BUY = 6;
constexpr double FAIR_BUY = 10;
constexpr double LUXURY = 30;

/// In the order in which a nest's stars unlock them.
constexpr std::array HENS{"White",  "Green",    "Brown",   "Blue", "Red",    "Silver",
                          "Golden", "Platinum", "Emerald", "Ruby", "Diamond"};

}  // namespace

bool DialogVisitor::Act() {
    const std::string name = hand.FrontDialog();
    if (name.empty()) return false;
    // The object is compared, not the name, so another dialog object of the same name starts with
    // fresh state.
    if (SceneObject* dialog = Look().Find(name); dialog != _dialog.Get()) {
        _dialog = dialog;
        _servedOnce = false;
        _scrolls = 0;
        hand.Wait(OPENING_SECONDS);
    } else if (!Serve(name)) {
        Leave();
    }
    // A dialog in front uses up the turn whatever came of it, so the activities ranked below do
    // not act behind it.
    return true;
}

bool DialogVisitor::Serve(std::string_view dialog) {
    static constexpr std::pair<std::string_view, bool (DialogVisitor::*)()> BUSINESS[] = {
        {"CollectRewardDialog", &DialogVisitor::CollectReward},
        {"OfflineEarningsDialog", &DialogVisitor::CollectReward},
        {"IAPCollectDialog", &DialogVisitor::CollectReward},
        {"DailyQuestDialog", &DialogVisitor::CollectReward},
        {"TasksDialog", &DialogVisitor::CollectTasks},
        {"SelectEggDialog", &DialogVisitor::SelectEgg},
        {"ShopDialog", &DialogVisitor::TakeFreeThings},
        {"SpinWheelDialog", &DialogVisitor::SpinWheel},
        {"StartMissionDialog", &DialogVisitor::StartMission},
        {"AdBoostStartDialog", &DialogVisitor::StartAdBoost},
        {"TimedGiftDialog", &DialogVisitor::OpenTimedGift},
        {"RoomManagerDialog", &DialogVisitor::HireManager},
        {"UpgradesDialog", &DialogVisitor::BuyUpgrades},
        {"MenuDialog", &DialogVisitor::UseMenu},
        {"SettingsDialog", &DialogVisitor::SaveBattery},
        {"PrestigeInfoDialog", &DialogVisitor::ConsiderReset}};
    for (const auto& [name, business] : BUSINESS) {
        if (name == dialog) return (this->*business)();
    }
    return false;
}

void DialogVisitor::Leave() {
    // A dialog whose close button is greyed out is busy.
    if (SceneObject* close = Find("CloseButton"); !close) {
        hand.Back();
    } else if (!hand.Tap(close)) {
        hand.Wait();
    }
}

bool DialogVisitor::WatchVideo(std::string_view button) {
    if (!_optionalVideo.IsDue(hand) || !hand.Tap(Find(button))) return false;
    // Marked only after the tap has succeeded, so a failed one leaves the habit as it was.
    _optionalVideo.Done(hand);
    return true;
}

bool DialogVisitor::CollectReward() {
    // The first tap that succeeds ends the turn, so plain collecting comes last, after revealing
    // and the optional video.
    return hand.Tap(Find("RevealButton")) || WatchVideo("WatchAdButton") || hand.Tap(Find("CollectButton"));
}

bool DialogVisitor::CollectTasks() {
    for (SceneObject* row : Look().FindAll("TaskRow", _dialog)) {
        if (Look().Find("Highlight", row) && hand.Tap("CollectButton", row)) return true;
    }
    return false;
}

bool DialogVisitor::SelectEgg() {
    SceneObject* finest = nullptr;
    for (SceneObject* button : Look().FindAll("BuyButton", _dialog)) {
        // The last enabled button in the order of FindAll wins; with none enabled, this stays
        // null.
        if (Glance::IsEnabled(button)) finest = button;
    }
    if (const SceneObject* first = Find("EggRow0")) {
        // Builder::FillEmptyNest holds back until the coins reach this price. An unreadable price
        // is noted as 0, which holds nothing back.
        notes.Here().eggPrice = Look().Amount(Look().Find("BuyButton", first)).value_or(0);
    }
    return hand.Tap(finest);
}

bool DialogVisitor::TakeFreeThings() {
    SceneObject* gift = Find("DailyGiftButton");
    // The assignment is intended: it marks the gift as taken in this dialog and answers true in
    // one go.
    if (gift && !Look().Find("Waiting", gift) && !_servedOnce && hand.Tap(gift)) return _servedOnce = true;
    if (WatchVideo("FreeCashButton")) return true;
    if (_wheel.IsDue(hand) && hand.Tap(Find("SpinWheelButton"))) {
        _wheel.Done(hand);
        return true;
    }
    // Offers push the free things down the list.
    const SceneObject* list = Find("List");
    // The first call to get here scrolls and answers true, so the next turn looks for the free
    // things again. The second finds the count at 1 and answers false.
    if (!list || _scrolls++ > 0) return false;
    hand.Scroll(*list);
    return true;
}

bool DialogVisitor::SpinWheel() {
    // The exchange sets the flag even if the tap then fails, so there is one try per dialog and
    // the next call answers false.
    return !std::exchange(_servedOnce, true) && hand.Tap(Find("SpinButton"));
}

bool DialogVisitor::StartMission() {
    return hand.Tap(Find("StartButton"));
}

bool DialogVisitor::StartAdBoost() {
    return !std::exchange(_servedOnce, true) && !Find("BoostEnabledPanel") && hand.Tap(Find("WatchAdButton"));
}

bool DialogVisitor::OpenTimedGift() {
    return !std::exchange(_servedOnce, true) && hand.Tap(Find("WatchAdButton"));
}

bool DialogVisitor::HireManager() {
    SceneObject* hire = Find("HireButton");
    const double cashWanted = Look().Amount(hire).value_or(Notebook::NEVER) * MANAGER_BUY;
    // Noted whether or not the manager is hired, so that Errands can leave this dialog closed
    // until the cash suffices. A price of 100 sets the mark at 300.
    notes.Here().cashForManager = cashWanted;
    return notes.shownRoom == notes.HomeRoom() && Look().Cash() >= cashWanted && hand.Tap(hire);
}

double DialogVisitor::CashWantedFor(const SceneObject& row) const {
    const SceneObject* button = Look().Find("BuyButton", &row);
    if (!Glance::IsEnabled(button)) return Notebook::NEVER;
    const double price = Look().Amount(button).value_or(Notebook::NEVER);
    const std::string words = Look().Text(&row);
    const auto mentions = [&words](std::string_view word) { return words.find(word) != std::string::npos; };

    if (row.name.starts_with("UpgradeRow")) {
        return price * (mentions("profit") ? GOOD_BUY : mentions("tap power") ? FAIR_BUY : LUXURY);
    }
    // The star count is an index into HENS, held to its last entry. At 3 the finest hen is Blue,
    // so a multiplier row priced at 50 wants 50 in cash if it mentions Blue or All Hens, and 500
    // otherwise.
    const int finest = std::min(notes.FinestHen(), Count(HENS) - 1);
    const bool doublesMostProfits = mentions("All Hens") || mentions(HENS.at(finest));
    return price * (doublesMostProfits ? BEST_BUY : FAIR_BUY);
}

bool DialogVisitor::BuyUpgrades() {
    // The first call in a dialog drops the old mark. Later calls keep it, so the minimum also
    // covers rows seen before a scroll.
    if (!std::exchange(_servedOnce, true)) notes.cashForUpgrades = Notebook::NEVER;
    for (const char* kind : {"MultiplierRow", "UpgradeRow"}) {
        for (SceneObject* row : Look().FindAll(kind, _dialog)) {
            const double cashWanted = CashWantedFor(*row);
            if (Look().Cash() < cashWanted) {
                // Keeps the lowest sum still out of reach, which is when Errands::SpendCash
                // considers coming back.
                notes.cashForUpgrades = std::min(notes.cashForUpgrades, cashWanted);
            } else if (hand.Tap("BuyButton", row)) {
                hand.Wait(1);  // For the counter to settle.
                return true;
            }
        }
    }
    const SceneObject* list = Find("List");
    // Scrolls at counts 0, 1 and 2, and gives up at 3. The rows are gone through again after each
    // scroll.
    if (!list || _scrolls++ >= SCROLLS_THROUGH_UPGRADES) return false;
    hand.Scroll(*list);
    return true;
}

bool DialogVisitor::UseMenu() {
    // This flag is not reset with the dialog, so the trip to the settings is tried once in the
    // visitor's life.
    if (!std::exchange(_frameRateChecked, true)) return hand.Tap(Find("SettingsButton"));
    return _prestigeOffer.Take(hand) && hand.Tap(Find("PrestigeButton"));
}

/// Half the frames are also half the work of a long run.
bool DialogVisitor::SaveBattery() {
    SceneObject* smooth = Find("FrameRateSwitch");
    const Toggle* toggle = smooth ? smooth->GetInChildren<Toggle>() : nullptr;
    // Once the switch is off this answers false, and the dialog is left.
    return toggle && toggle->IsOn() && hand.Tap(&toggle->Object());
}

bool DialogVisitor::ConsiderReset() {
    const auto profits = [](double coins) { return 1 + coins * PROFIT_PER_PRESTIGE_COIN; };
    const double held = Look().Amount(Find("Held")).value_or(0);
    const double gain = Look().Amount(Find("Gain")).value_or(0);
    // With 10 coins held the profits are at 2 and must reach 4. That takes 30 coins in all, so a
    // gain of at least 20.
    const bool worthIt = profits(held + gain) >= RESET_GAIN * profits(held);
    if (!worthIt || notes.RoomsOwned() >= ROOMS_TOO_MANY_TO_RESET || !hand.Tap(Find("ResetButton"))) return false;
    // The notes describe the farm just given up. Assigning in place keeps the other activities'
    // references to the notebook valid.
    notes = {};
    return true;
}

}  // namespace henvale
