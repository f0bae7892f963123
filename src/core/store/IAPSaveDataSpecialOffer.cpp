/*
 * Chooses the special bundle to show and moves the choice on after a purchase. One index holds the
 * day's random draw and another the bundle that follows a purchase, where -1 means none.
 * GetNextSpecialHardProductIndex draws when a new day calls for it, then prefers the draw until
 * something is bought, then the follow-up, and last the least bought bundle.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "core/records/GameState.h"
#include "core/store/IAPSaveData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"

namespace henvale {
namespace {

/// The day's bundle is drawn at most once in a run of the app.
ClassWide<bool> newSpecialOfferAlreadySet;

}  // namespace

void IAPSaveData::AddSpecialHardProductPurchase(int index) {
    CountPurchase(specialhardProductPurchases, index, "AddSpecialHardProductPurchase");
    // Nothing below may run for a bad index. An empty list has no valid index, so this also keeps
    // the remainder from dividing by zero.
    if (!IsValidIndex(specialhardProductPurchases, index)) return;
    // The offer moves to the next bundle and wraps round: of 5 bundles, buying index 4 leads to 0.
    afterPurchaseSpecialProductIndexOfToday = (index + 1) % Count(specialhardProductPurchases);
    GameController::ForceHideLeftMenuIAPOffer();
    if (GameState* state = Game::StateOrNull()) {
        state->boughtSpecialHardProductToday = true;
    } else {
        Log::Error("AddSpecialHardProductPurchase: GameController.Instance of gameState null");
    }
}

int IAPSaveData::GetNextSpecialHardProductIndex() {
    if (specialhardProductPurchases.empty()) {
        Log::Error(
            "ERROR IAPSaveData.GetNextSpecialHardProductIndex: specialhardProductsPurchased array has no items. You "
            "need to set it up.");
        return 0;
    }
    const GameState* state = Game::StateOrNull();
    if (!state) {
        Log::Error("IAPSaveData.GetNextSpecialHardProductIndex: GameController.Instance null or gameState null");
        return LeastBoughtSpecialProductIndex();
    }

    const bool boughtToday = state->boughtSpecialHardProductToday;
    if (GameController::firstPlaySessionToday && !boughtToday && !newSpecialOfferAlreadySet) {
        newSpecialOfferAlreadySet = true;
        // Yesterday's follow-up must go, or it could be offered again after the new draw.
        afterPurchaseSpecialProductIndexOfToday = -1;
        randomSpecialProductIndexOfToday = DrawSpecialProductIndex();
    }
    if (!boughtToday && IsValidIndex(specialhardProductPurchases, randomSpecialProductIndexOfToday)) {
        // A draw that is still valid counts as this run's draw too, so the offer does not change
        // while the app stays open.
        newSpecialOfferAlreadySet = true;
        return randomSpecialProductIndexOfToday;
    }
    // Reached after a purchase today, or when the stored draw does not fit the list.
    if (afterPurchaseSpecialProductIndexOfToday != -1) return afterPurchaseSpecialProductIndexOfToday;
    return LeastBoughtSpecialProductIndex();
}

int IAPSaveData::DrawSpecialProductIndex() {
    // Someone who has bought only the smallest bundles is offered a small one that is new to them. Anyone else is
    // offered anything up to one size above their biggest.
    constexpr int SMALL_BUNDLES = 3;
    const int bundles = Count(specialhardProductPurchases);
    const int biggest = HighestSpecialProductIndexThatWasBought();
    const bool bigSpender = biggest > 1;
    // With 6 bundles and index 2 the biggest bought, the range is 4, so indexes 0 to 3 can be
    // drawn.
    const int range = bigSpender ? std::min(biggest + 2, bundles) : SMALL_BUNDLES;
    const bool repeatsAllowed =
        bigSpender || HaveAllProductsBeenBoughtAtLeastOnce(specialhardProductPurchases, bundles);

    std::vector<int> candidates;
    // A big spender's range is capped at the number of bundles, so this can only fail for the
    // small range, when there are fewer than three.
    if (bundles < range) {
        Log::Error("IAPSaveData.GetNextSpecialHardProductIndex: specialhardProductPurchases.Count < {}", range);
    } else {
        for (int i = 0; i < range; ++i) {
            if (repeatsAllowed || specialhardProductPurchases[i] <= 0) candidates.push_back(i);
        }
    }
    const int drawn = candidates.empty() ? 0 : candidates[Random::Range(0, Count(candidates))];
    // Once any special bundle has been bought, 0 is turned into 1. With candidates 0 to 3, bundle
    // 1 is therefore the result of two draws in four.
    return drawn == 0 && HasAnySpecialProductBeenBought() ? 1 : drawn;
}

// The lowest index wins a tie: counts of 2, 1 and 1 give index 1. An empty list gives 0.
int IAPSaveData::LeastBoughtSpecialProductIndex() const {
    return static_cast<int>(std::ranges::min_element(specialhardProductPurchases) -
                            specialhardProductPurchases.begin());
}

}  // namespace henvale
