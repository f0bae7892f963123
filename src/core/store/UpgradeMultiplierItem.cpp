/*
 * Shows how far one multiplier ladder has been bought. The levels are read once, in the
 * constructor, so a later purchase needs a new item. The row pointer can be found again from its
 * index, which the getters do through EnsureMultiplierType, but that does not refresh the levels.
 */
#include "core/store/UpgradeMultiplierItem.h"

#include "core/controller/GameController.h"
#include "core/data/ItemDatabase.h"
#include "core/records/GameState.h"
#include "platform/device/Log.h"

namespace henvale {

UpgradeMultiplierItem::UpgradeMultiplierItem(const IAPMultiplierData* givenType) : iapMultiplierType(givenType) {
    if (!givenType) {
        Log::Error("ERROR _givenType null in UpgradeMultiplierItem constructor.");
        return;
    }
    upgradeDataIndex = givenType->databaseId;
    const GameController* game = GameController::InstanceOrNull();
    // Without a game or purchase data the maximum stays 0, which CompletionPercent reports as 0.
    if (!game || !game->gameState->iapSaveData) return;
    const IAPSaveData& purchases = *game->gameState->iapSaveData;
    const int chicken = givenType->chickenTypeEffectIndex;
    currentLevel = purchases.GetHighestPurchasedIAPMultiplierLevel(chicken, givenType->price.currency);
    maxLevel = purchases.GetMaxIAPMultiplierLevel(chicken, givenType->price.currency);
}

void UpgradeMultiplierItem::SetTypeFromDB() {
    iapMultiplierType = RowAt(ItemDatabase::Get().profitMultiplierUpgrades, upgradeDataIndex);
}

MoneyValue UpgradeMultiplierItem::GetCurrentPrice() {
    return EnsureMultiplierType() ? iapMultiplierType->price : UNKNOWN_PRICE;
}

bool UpgradeMultiplierItem::IsMaxLevel() {
    // An item whose row can't be found counts as finished.
    return !EnsureMultiplierType() || currentLevel >= maxLevel;
}

float UpgradeMultiplierItem::CompletionPercent() {
    // The test avoids dividing by zero and also covers the negative maximum of an empty ladder.
    // Level 2 of 5 gives 0.4.
    return EnsureMultiplierType() && maxLevel > 0 ? static_cast<float>(currentLevel) / static_cast<float>(maxLevel) : 0;
}

bool UpgradeMultiplierItem::EnsureMultiplierType() {
    if (iapMultiplierType) return true;
    Log::Warning("UpgradeMultiplierItem.type is null. Trying to fix...");
    SetTypeFromDB();
    return iapMultiplierType != nullptr;
}

}  // namespace henvale
