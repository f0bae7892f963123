// The nests and rooms that the goal tooltip leads to.

#include <utility>

#include "core/controller/Game.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/SlotGrid.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"

namespace henvale {

namespace {

/// A nest that costs this much is no goal.
constexpr float TOO_DEAR = 1e8f;
// `GetRoomPriceSoft` answers with this when no room can be looked up. The room then counts as out
// of reach for any smaller sum of balance and pile, where a price of 0 would make it look free.
constexpr float PRICE_OF_NO_ROOM = 1e9f;

/// The egg that the nest's stars have earned, if it is better than what sits there.
const ChickData* NewEggFor(const ItemSlotBehaviour& nest) {
    // The star level is the lookup key. An empty slot takes whatever egg that gives, even null,
    // since there is no hen to compare it with.
    const ChickData* egg = Game::Controller().GetChickData(nest.GetNestStarLevel());
    if (!egg || nest.IsEmptySlot()) return egg;
    const int hen = nest.GetChickDatabaseIndex();
    // The egg must be strictly better: a hen with index 2 gives way to an egg with index 3, but
    // not to another 2. A negative index yields no egg.
    return hen >= 0 && hen < egg->databaseIndex ? egg : nullptr;
}

/// `TOO_DEAR` unless there is a new egg and coins can buy it.
float NewEggPrice(const ItemSlotBehaviour& nest) {
    const ChickData* egg = NewEggFor(nest);
    if (!egg) return TOO_DEAR;
    const MoneyValue price = GameEconomy::CalculateEggPrice(nest.roomIndex, *egg);
    // An egg sold for another currency counts as too dear, because callers compare this number
    // with coin prices.
    return price.currency == Currency::SOFT ? price.amount : TOO_DEAR;
}

}  // namespace

void PlayView::SetNextEmptySlotTooltip() {
    // Cleared first, so that a search without a result leaves null and not the slot of an earlier
    // search. Only the first grid is searched.
    _nextFreeChickenSlot = nullptr;
    if (slotGrids.empty()) return Log::Error("slotGrids.Length <= 0");
    for (const ItemSlotBehaviour* nest : slotGrids.front()->GetItemSlotBehaviours()) {
        if (nest && nest->IsEmptySlot()) {
            _nextFreeChickenSlot = nest->Object().Parent();
            return;
        }
    }
}

ItemSlotBehaviour* PlayView::FindHighestLevelNestInGrid(const SlotGrid* nestSlotGrid, int /*highestLevel2RoomIndex*/) {
    if (!nestSlotGrid) return nullptr;
    const auto rank = [](const ItemSlotBehaviour& nest) {
        // Stars are compared first and the level only breaks ties, so 2 stars at level 1 outrank 1
        // star at level 20. Among equals the first nest stays.
        return std::pair(nest.GetNestStarLevel(), nest.GetNestLevel());
    };
    ItemSlotBehaviour* highest = nullptr;
    for (ItemSlotBehaviour* nest : nestSlotGrid->GetItemSlotBehaviours()) {
        if (nest && (!highest || rank(*nest) > rank(*highest))) highest = nest;
    }
    return highest;
}

ItemSlotBehaviour* PlayView::FindHighestLevelNest() const {
    return grid ? FindHighestLevelNestInGrid(grid, grid->roomIndex) : nullptr;
}

PlayView::NestGoal PlayView::FindCheapestNestToUpgradeWithGivenRoomIndex(
    int roomIndexToCheck, bool overridePreferenceToUpgradingNewChicken) const {
    if (!IsValidIndex(slotGrids, roomIndexToCheck)) {
        Log::Error("Invalid slotgrids");
        return {};
    }
    const auto& nests = slotGrids[roomIndexToCheck]->GetItemSlotBehaviours();
    // A nest passes `consider` only below this price, and an equal price does not replace the one
    // already found. If nothing passes, `nest` is still null.
    NestGoal best{.price = TOO_DEAR};
    const auto consider = [&best](ItemSlotBehaviour* nest, float price) {
        if (price < best.price) best = {nest, price};
    };

    // This pass looks at new eggs alone and skips full-grown nests that are occupied. If it finds
    // none within reach, the ordinary search below decides.
    if (overridePreferenceToUpgradingNewChicken) {
        for (ItemSlotBehaviour* nest : nests) {
            if (nest && (nest->IsEmptySlot() || !nest->HasNestReachedMaxLevel())) consider(nest, NewEggPrice(*nest));
        }
        if (best.nest) return best;
    }
    for (ItemSlotBehaviour* nest : nests) {
        if (!nest) continue;
        if (nest->IsEmptySlot() || nest->HasNestReachedMaxLevel()) {
            consider(nest, NewEggPrice(*nest));
        } else if (best.nest) {
            consider(nest, nest->NextStarLevelPrice());
        } else {
            // With no candidate yet, a nest that can still grow is taken at any price, even above
            // `TOO_DEAR`. Later ones must be cheaper: after one at 2e8, another at 5e7 wins.
            best = {nest, nest->NextStarLevelPrice()};
        }
    }
    return best;
}

bool PlayView::CanAffordFirstRoomSoftPrice() {
    const GameController* controller = GameController::InstanceOrNull();
    const Room* room = controller ? controller->GetRoom(1) : nullptr;
    return room && controller->CanAfford(room->GetSoftPrice());
}

bool PlayView::CanAffordRoomSoftPriceAfterSellingEggs(int roomIndex) const {
    const float price = GetRoomPriceSoft(roomIndex);
    const float balance = Game::Controller().GetSoftMoneyAmount().amount;
    // The pile is valued only if the balance alone falls short. A price of 100 is met by a balance
    // of 60 and a pile worth 40.
    return price <= balance || price <= balance + CalculateCurrentEggPileValue().amount;
}

float PlayView::GetRoomPriceSoft(int roomIndex) {
    const GameController* controller = GameController::InstanceOrNull();
    const Room* room = controller ? controller->GetRoom(roomIndex) : nullptr;
    return room ? room->GetSoftPrice().amount : PRICE_OF_NO_ROOM;
}

}  // namespace henvale
