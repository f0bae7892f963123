/*
 * Applies purchases made inside the game: chickens, upgrades, multipliers, mission time and packs
 * of soft money. The handlers take the price with RemoveMoney, change the state and report to
 * analytics; they do not test themselves whether the player can afford it. Upgrade levels take
 * effect through RecalculateBoosts, which rebuilds the four boost fields. Bought multipliers live
 * in iapSaveData instead and are read through BoughtMultiplier.
 */
#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/records/RewardItem.h"
#include "core/store/SoftProductData.h"
#include "core/store/UpgradeMultiplierItem.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/hud/TopMenu.h"
#include "ui/shop/IAPCollectDialog.h"

namespace henvale {

namespace {

// Each of these is added per level to a base of 1, so profit level 10 gives 1 + 10 * 0.05 = 1.5.
constexpr float PROFIT_PER_LEVEL = 0.05f;
constexpr float TAP_POWER_PER_LEVEL = 0.075f;
constexpr float ENERGY_PER_LEVEL = 0.025f;

// Unlike the other boosts this one falls with the level: 1.1 at level 0, 1.0 at 20 and 0.6 at 100.
// A result of zero or less is replaced by 0.1, which keeps the factor positive.
float StressFactor(float level) {
    const float factor = 1.1f - 0.005f * level;
    return factor > 0 ? factor : 0.1f;
}

// Falls back to the neutral factor 1, so a profit multiplied by it is unchanged. The caller's name
// serves only the log.
float BoughtMultiplier(GameState* state, int chickenIndex, const char* caller) {
    if (state && state->iapSaveData) return state->iapSaveData->GetCurrentChickenProfitMultiplier(chickenIndex);
    Log::Error("GameController.{}: gameState or iapSaveData null", caller);
    return 1;
}

}  // namespace

void GameController::OnSpawnChickItem(const ChickData& type, int roomIndex, int nestIndex) {
    Room* room = GetRoom(roomIndex);
    ItemSlot* nest = room ? RowAt(room->itemSlots, nestIndex) : nullptr;
    // An invalid room or nest ends the call before anything is charged.
    if (!nest) return;

    // The upgrade and star levels belong to the nest and outlast its chicken, so they are copied
    // into the new slot.
    ItemSlot filled{.upgradeLevel = nest->upgradeLevel, .starLevel = nest->starLevel};
    filled.SetItem(ChickItem(&type));
    // A free chicken also leaves out the task progress and the purchase event.
    if (!IsChickOnTheHouse()) {
        const MoneyValue price = GameEconomy::CalculateEggPrice(roomIndex, type);
        RemoveMoney(price);
        if (TaskManager* tasks = TaskManager::Instance()) tasks->AddToBuyChickenProgress(1, type.databaseIndex);
        AnalyticsManager::LogBuyItemSlot(nestIndex, price.amount, type.title);
    }
    gameState->RegisterItemSlot(filled, roomIndex, nestIndex);

    PlayView* play = PlayView::Instance();
    // The nest pointer is used again after registration, so RegisterItemSlot must leave the room's
    // slots where they are. Without a PlayView or grid, only the state changes.
    if (SlotGrid* grid = play ? play->GetSlotGrid(roomIndex) : nullptr) play->CreateItemSlot(*nest, nestIndex, *grid);
}

bool GameController::IsChickOnTheHouse() {
    return QuestManager::newEggTutorialRunning || QuestManager::startTutorialRunning;
}

void GameController::OnSpawnChickItem(int itemIndex, int roomIndex, int nestIndex) {
    if (const ChickData* type = GetChickData(itemIndex)) OnSpawnChickItem(*type, roomIndex, nestIndex);
}

void GameController::OnPurchasedUpgradeItem(UpgradeItem& item) {
    // Charged before the level rises, so the player pays the price shown for the current level.
    RemoveMoney(item.GetCurrentPrice());
    ++item.currentLevel;
    if (item.type) AnalyticsManager::UpgradeChickenEvent(item.type->analyticsItemId, item.GetCurrentPrice().amount);
    // The new level has no effect on the boosts until they are rebuilt.
    RecalculateBoosts();
}

void GameController::OnPurchasedUpgradeMultiplierItem(UpgradeMultiplierItem& multiplierItem) {
    const MoneyValue price = multiplierItem.GetCurrentPrice();
    const IAPMultiplierData* multiplier = multiplierItem.iapMultiplierType;
    // Checked before the money is taken, so a purchase that cannot be recorded costs nothing.
    if (!multiplier || !gameState->iapSaveData) return;
    RemoveMoney(price);
    AnalyticsManager::UpgradeChickenMultiplierEvent(multiplier->title, price);
    gameState->iapSaveData->AddMultiplierUpgradePurchase(multiplier->databaseId);
}

void GameController::OnPurchasedIncreasedMissionTime() {
    const MoneyValue price = economy.doubleMissionDurationHardPrice;
    RemoveMoney(price);
    AnalyticsManager::LogUseHardCurrencyEvent(price.amount, "Buy", "IncreaseMissionTimeWithHardCurrency");
}

void GameController::OnPurchasedShopProductItem(const SoftProductData& item) {
    TopMenu::moneyLabelUpdatePaused = true;
    // Read once, so the amount added, logged and shown is the same.
    const MoneyValue profit = item.GetProfitsEarned();
    AddMoney(profit);
    RemoveMoney(item.basePrice);

    const std::string productId = "softpack.hours." + StringFormatUtility::Number(item.hoursOfProfit);
    AnalyticsManager::LogGainedCurrencyFromIAP(productId, "SoftCurrency", profit.amount);
    AnalyticsManager::LogUseHardCurrencyEventFromIAP(item.basePrice.amount, productId);
    if (gameState->iapSaveData) gameState->iapSaveData->AddSoftProductPurchase(item.databaseIndex);

    if (EffectController* effects = EffectController::Instance()) effects->PlayDailyRewardSoundEffect();
    // The profit was already added above; the dialog only presents it.
    IAPCollectDialog::SetRewardItem(std::make_shared<RewardItem>(profit));
    IAPCollectDialog::Show();
}

// Starts again from 1 every time, so repeated calls do not pile up. Profit upgrades at levels 10
// and 4 give 1 + 0.5 + 0.2 = 1.7. Stress is assigned instead of added, so the last stress upgrade
// in the list decides.
void GameController::RecalculateBoosts() {
    Log::Info("recalculating upgrades");
    calculatedProfitBoost = calculatedTapBoost = calculatedStressBoost = calculatedEnergyBoost = 1;
    for (const UpgradeItem& upgrade : gameState->upgrades) {
        if (!upgrade.type) continue;
        const auto level = static_cast<float>(upgrade.currentLevel);
        switch (upgrade.type->boostType) {
            case UpgradeData::BoostType::PROFIT: calculatedProfitBoost += level * PROFIT_PER_LEVEL; break;
            case UpgradeData::BoostType::STRESS: calculatedStressBoost = StressFactor(level); break;
            case UpgradeData::BoostType::TAPPOWER: calculatedTapBoost += level * TAP_POWER_PER_LEVEL; break;
            case UpgradeData::BoostType::ENERGY: calculatedEnergyBoost += level * ENERGY_PER_LEVEL; break;
        }
    }
}

float GameController::GetCurrentAllChickenProfitUpgradeMultiplier() const {
    return BoughtMultiplier(gameState.get(), IAPMultiplierData::ALL_CHICKENS,
                            "GetCurrentAllChickenProfitUpgradeMultiplier");
}

float GameController::GetCurrentChickenProfitUpgradeMultiplier(int chickenIndex) const {
    return BoughtMultiplier(gameState.get(), chickenIndex, "GetCurrentChickenProfitUpgradeMultiplier");
}

}  // namespace henvale
