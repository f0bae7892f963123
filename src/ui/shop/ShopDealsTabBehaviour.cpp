/*
 * Decides which deals the tab shows and in what order. Start gives the two pack rows their offers,
 * and each content update then hides rows with nothing to sell, refills the product rows and moves
 * the spin wheel and the daily gift. The order of these steps matters, as the wheel's place
 * depends on which packs are shown and the gift is placed after the wheel.
 */
#include "ui/shop/ShopDealsTabBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "progression/daily/TaskListDailyGiftBehavior.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/shop/IAPListItemBehaviour.h"
#include "ui/shop/PackProductListItemBehaviour.h"

namespace henvale {

namespace {

/// The daily gift moves to the top of the list this long before it is due.
constexpr float GIFT_NEARLY_DUE_MINUTES = 5;
// Counted from zero, so this is the second place.
constexpr int READY_WHEEL_POSITION = 1;

/// True when the row is shown.
bool ShowPackRow(PackProductListItemBehaviour* row, const char* fieldName) {
    if (!row) {
        Log::Error("ERROR ShopDealsTabBehaviour.UpdateContent: {} is null. You need to add it to the prefab",
                   fieldName);
        return false;
    }
    const bool onSale = row->IsPackValidAndReadyForStore();
    row->Object().SetActive(onSale);
    return onSale;
}

/// Hides the row for no product.
void ShowProductRow(IAPListItemBehaviour& row, const IAPProductData* product) {
    if (product) row.SetItem(product);
    row.Object().SetActive(product != nullptr);
}

}  // namespace

void ShopDealsTabBehaviour::Start() {
    using PackType = IAPProductData::PackType;
    const GameController& game = Game::Controller();
    // The rows need their offers first, because UpdateContent hides a pack row that has none.
    cheapPackProductListItem->SetItem(game.GetCurrentLimitedTimeOffer(PackType::LOW_PRICE));
    expensivePackProductListItem->SetItem(game.GetCurrentLimitedTimeOffer(PackType::HIGH_PRICE));
    UpdateContent();
}

void ShopDealsTabBehaviour::UpdateContent() {
    if (!GameController::InstanceOrNull()) {
        return Log::Error("ERROR ShopDealsTabBehaviour.UpdateContent: GameController.Instance is null.");
    }
    const bool cheapShown = ShowPackRow(cheapPackProductListItem, "cheapPackProductListItem");
    const bool expensiveShown = ShowPackRow(expensivePackProductListItem, "expensivePackProductListItem");
    UpdateProductRows();
    PlaceSpinWheelRow(cheapShown && expensiveShown);
    PlaceDailyGiftRow();
}

void ShopDealsTabBehaviour::UpdateProductRows() {
    const PurchaseManager* store = PurchaseManager::Instance();
    std::optional<IAPSaveData>& purchases = Game::State().iapSaveData;
    // Leaves before the deal index is stored, so a later call can still fill the deal row.
    if (!store || !purchases) return;

    ShowProductRow(*permanentDoubleDealListItem,
                   RowAt(store->GetPermanentProfitBoostProducts(), purchases->GetNextPermanentProfitBoostIndex()));

    const int dealIndex = purchases->GetNextSpecialHardProductIndex();
    // Refills the cash deal only when its index changes: the field starts at -1, so index 0 fills
    // the row, and a second call with 0 stops here.
    if (std::exchange(_currentDoubleValueDealIndex, dealIndex) == dealIndex) return;
    ShowProductRow(*hardCurrencyDealListItem, RowAt(store->GetSpecialDoubleHardProducts(), dealIndex));
}

void ShopDealsTabBehaviour::PlaceSpinWheelRow(bool bothPacksShown) {
    const GameController& game = Game::Controller();
    const bool unlocked = game.HasPlayerUnlockedSpinwheel();
    spinWheelItem->SetActive(unlocked);
    if (!unlocked) return;
    // Without a tutorial, one pack and full spins put the wheel second, while two packs or spins
    // below the maximum send it to the end. A running tutorial keeps it second in either case.
    if (!QuestManager::tutorialRunning && (bothPacksShown || !game.AreSpinwheelsSpinsAtMaxCapacity())) {
        spinWheelItem->SetAsLastSibling();
    } else {
        spinWheelItem->SetSiblingIndex(READY_WHEEL_POSITION);
    }
}

void ShopDealsTabBehaviour::PlaceDailyGiftRow() {
    const bool claimed = TaskListDailyGiftBehavior::GIFT_CLAIMED_IN_THIS_SESSION;
    if (claimed) dailyGiftItem->SetActive(false);

    const TaskManager* tasks = TaskManager::Instance();
    const bool nearlyDue = tasks && tasks->DailyGiftTimeLeft(GIFT_NEARLY_DUE_MINUTES);
    if (!claimed && nearlyDue && !Game::State().cheatPrevention.DailyGiftOnCooldown()) {
        dailyGiftItem->SetAsFirstSibling();
    } else {
        // With the wheel last as well, the gift ends up below it, since it is moved later.
        dailyGiftItem->SetAsLastSibling();
    }
}

}  // namespace henvale
