/*
 * Opens whatever has something to offer when no more pressing activity acts, and leaves the
 * business inside the dialogs to DialogVisitor. A turn tries rewards, cash, abilities and the menu
 * in that order, and stops at the first tap that succeeds.
 */
#include "drive/autoplay/Errands.h"

namespace henvale {

bool Errands::Act() {
    // Builder works in these two views, over several turns.
    if (Look().Find("UpgradeControls") || Look().Find("LockedRoomOverlay")) return false;
    return OpenRewards() || SpendCash() || UseAbility() || (_menu.Take(hand) && hand.Tap("MenuButton"));
}

bool Errands::OpenRewards() {
    if (hand.Tap("SpecialEgg") || TapIfMarked("DailyQuestItem")) return true;
    if (_tasks.Take(hand) && TapIfMarked("TasksButton")) return true;

    SceneObject* boost = Look().Find("AdBoostPanel");
    if (boost && Look().Find("Offer", boost) && _adBoost.Take(hand) && hand.Tap(boost)) return true;
    SceneObject* gift = Look().Find("TimedGiftItem");
    if (gift && Look().Find("Disc", gift) && _timedGift.Take(hand) && hand.Tap(gift)) return true;
    return _shop.Take(hand) && hand.Tap("ShopButton");
}

bool Errands::SpendCash() {
    const double cash = Look().Cash();
    const bool atHome = notes.shownRoom == notes.HomeRoom();
    // DialogVisitor::HireManager set this mark: after a price of 100, the button is left alone
    // below 300.
    if (atHome && cash >= notes.Here().cashForManager && _manager.Take(hand) && hand.Tap("RoomManagerButton")) {
        return true;
    }
    return cash >= notes.cashForUpgrades && _upgrades.Take(hand) && hand.Tap("UpgradesButton");
}

bool Errands::UseAbility() {
    if (notes.shownRoom != notes.HomeRoom()) return false;
    for (SceneObject* button : Look().FindAll("AbilityButton_*")) {
        // A refused tap moves on to the next button.
        if (hand.Tap(button)) return true;
    }
    return false;
}

}  // namespace henvale
