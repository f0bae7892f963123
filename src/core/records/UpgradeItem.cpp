/*
 * Answers price and progress questions for one upgrade from its table row. The constructor copies
 * the row's index, and the queries go through EnsureType, which uses that index to look up a null
 * row. If that fails too, the item counts as maxed, at UNKNOWN_PRICE and zero completion.
 */
#include "core/records/UpgradeItem.h"

#include "core/data/ItemDatabase.h"
#include "platform/device/Log.h"

namespace henvale {

UpgradeItem::UpgradeItem(const UpgradeData* givenType) : type(givenType) {
    if (type) {
        upgradeDataIndex = type->dataIndex;
    } else {
        Log::Error("ERROR _givenType null in UpgradeItem constructor.");
    }
}

void UpgradeItem::SetTypeFromDB() {
    type = RowAt(ItemDatabase::Get().upgradeTypes, upgradeDataIndex);
}

MoneyValue UpgradeItem::GetCurrentPrice() {
    return EnsureType() ? type->GetPrice(currentLevel) : UNKNOWN_PRICE;
}

bool UpgradeItem::IsMaxLevel() {
    return !EnsureType() || currentLevel >= type->maxLevel;
}

float UpgradeItem::CompletionPercent() {
    return EnsureType() ? static_cast<float>(currentLevel) / static_cast<float>(type->maxLevel) : 0;
}

bool UpgradeItem::EnsureType() {
    if (type) return true;
    Log::Warning("UpgradeItem.type is null. Trying to fix...");
    SetTypeFromDB();
    return type != nullptr;
}

}  // namespace henvale
