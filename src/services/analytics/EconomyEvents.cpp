/*
 * Reports what enters and leaves the player's balances. Money, eggs, abilities and spins pass
 * through Source or Sink, which fix the direction and hand over to ResourceEvent, and that sends a
 * twin of its own. Room purchases and prestige resets add design events about progress, and they
 * read the game state for reset counts, cheated coins and ability stock. The public methods
 * otherwise only choose the currency, item type and item id, whose text goes out as it is written
 * here.
 */
#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "farm/abilities/AbilityManager.h"
#include "platform/device/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Messages.h"

namespace henvale {

using namespace analytics;

namespace {

// These names are sent as they stand. BuyNewRoom also builds them into a design name, as in
// BoughtWithSoftCurrency, so changing one changes several events.
constexpr std::string_view SOFT = "SoftCurrency";
constexpr std::string_view HARD = "HardCurrency";
constexpr std::string_view PRESTIGE = "PrestigeCurrency";

void Source(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
    ResourceEvent(ResourceFlow::SOURCE, currency, amount, itemType, itemId);
}

void Sink(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
    ResourceEvent(ResourceFlow::SINK, currency, amount, itemType, itemId);
}

// Shared by both ways to pay for a room; twinName and spentKey are what differ between the twins.
// The design event changes meaning with the resets: after 2 resets it is RoomUnlockedAfterPrestige
// with the value 2, and with none it is RoomUnlocked with the play time as its value. Without a
// game state the resets count as 0.
void BuyNewRoom(std::string_view currency, float spent, std::string_view roomId, std::string_view twinName,
                const char* spentKey) {
    Sink(currency, spent, "Room", roomId);
    const GameState* state = Game::StateOrNull();
    const auto resets = static_cast<float>(state ? state->statistics.lifetimePrestigeResetsUsed : 0);
    const char* event = resets > 0 ? "RoomUnlockedAfterPrestige" : "RoomUnlocked";
    Design(fmt::format("Progress:Rooms:{}:{}:BoughtWith{}", event, roomId, currency), resets > 0 ? resets : PlayTime());
    Twin(twinName, {{spentKey, spent}, {"roomId", roomId}, TotalPlayTime(), {"prestigeResets", resets}});
}

// Gives the coins that came from the dev menu since the last prestige, or 0 if no cheat was used
// or the sum isn't positive. The warning therefore appears only when something is really taken
// off.
float CheatedCoins(const GameState& state) {
    const float coins = state.statistics.devSoftMoneyAddedSinceLastPrestige;
    if (!state.hasUsedDevCheat || coins <= 0) return 0;
    Log::Warning(
        "LogPrestigeReset: Not logging dev coins as a sink due to having used dev cheats from the dev menu. devCoins: "
        "{}",
        coins);
    return coins;
}

// Reports the remaining ability stock as lost in the reset. Empty stocks and abilities without
// data are passed over, and without a manager or saved abilities nothing is sent. It reads the
// stock as it is at the time of the call, so it has to run before that stock is cleared.
void SinkAbilities(const GameState& state) {
    AbilityManager* abilities = AbilityManager::Instance();
    if (!abilities || !state.abilitySaveData) return;
    for (const Ability& stock : state.abilitySaveData->abilities) {
        if (stock.numberOfItems <= 0) continue;
        if (const AbilityData* data = abilities->FetchAbilityData(stock.abilityId)) {
            Sink("Ability", static_cast<float>(stock.numberOfItems), "PrestigeReset", data->title);
        }
    }
}

}  // namespace

void AnalyticsManager::LogSellEggs(float softCurrencyGained) {
    Source(SOFT, softCurrencyGained, "Sell", "SellEggs");
    Twin("sell_eggs", {{"softCurrencyGained", softCurrencyGained}});
}

void AnalyticsManager::LogBuyItemSlot(int slotIndex, float softCurrencySpent, Name eggType) {
    // The slot number becomes part of the item id, so index 2 is reported as Slot2.
    Sink(SOFT, softCurrencySpent, "Slot", fmt::format("Slot{}", slotIndex));
    BuyEggEvent(eggType);
}

void AnalyticsManager::BuyEggEvent(Name eggType) {
    // Each egg type counts as a currency of its own: one Brown egg is a gain of 1 BrownEgg.
    Source(fmt::format("{}Egg", eggType), 1, "Buy", "BuyEgg");
}

void AnalyticsManager::LogSlotUpgrade(int slotIndex, float softCurrencySpent) {
    Sink(SOFT, softCurrencySpent, "SlotUpgrade", fmt::format("SlotUpgrade{}", slotIndex));
}

void AnalyticsManager::UpgradeChickenEvent(Name upgradeType, float cashSpent) {
    Sink(HARD, cashSpent, "Upgrade", upgradeType);
    // The purchase has two sides: the hard currency spent above, and here one unit gained of a
    // currency named after the upgrade.
    Source(upgradeType, 1, "Upgrade", upgradeType);
}

void AnalyticsManager::UpgradeChickenMultiplierEvent(Name upgradeType, MoneyValue currencySpent) {
    // The position in this table is the numeric value of the currency in MoneyValue, so the order
    // has to follow that enumeration. A null row ends the method without an event.
    static constexpr std::array NAMES{SOFT, HARD, PRESTIGE};
    if (const auto* name = RowAt(NAMES, static_cast<int>(currencySpent.currency))) {
        Sink(*name, currencySpent.amount, "MultiplierUpgrade", upgradeType);
    }
}

void AnalyticsManager::LogGainSoftCurrencyEvent(float amount, Name rewardType) {
    // The two offline rewards get an item type of their own, while the reward type stays as the
    // item id. OfflineEarningsDoubled is thus filed under OfflineEarnings, and any other reward
    // under Reward.
    const bool offline = rewardType == "OfflineEarnings" || rewardType == "OfflineEarningsDoubled";
    Source(SOFT, amount, offline ? "OfflineEarnings" : "Reward", rewardType);
}

void AnalyticsManager::LogGainHardCurrencyEvent(float amount, Name rewardType) {
    Source(HARD, amount, "Reward", rewardType);
}

void AnalyticsManager::LogGainAbilityEvent(float howMany, Name abilityType) {
    Source("Ability", howMany, "Reward", abilityType);
}

void AnalyticsManager::LogGainWheelSpinsEvent(float amount, Name rewardType) {
    Source("Spin", amount, "Reward", rewardType);
}

void AnalyticsManager::LogUseAbilityEvent(float howMany, Name abilityType) {
    Sink("Ability", howMany, "UseAbility", abilityType);
}

void AnalyticsManager::AdRewardEvent(Name currencyType, float numberOfItems) {
    Source(currencyType, numberOfItems, "Reward", "VideoAd");
}

void AnalyticsManager::LogAdRewardBoost(float numberOfItems) {
    AdRewardEvent("AdProfitBoost", numberOfItems);
}

void AnalyticsManager::LogAdRewardHardCurrency(float amount) {
    AdRewardEvent(HARD, amount);
}

void AnalyticsManager::LogAdRewardSpins(float numberOfItems) {
    AdRewardEvent("Spin", numberOfItems);
}

void AnalyticsManager::LogGainedCurrencyFromIAP(Name productId, Name currencyName, float gainedAmount) {
    Source(currencyName, gainedAmount, "IAP", productId);
}

void AnalyticsManager::LogUseHardCurrencyEvent(float hardSpent, Name eventType, Name eventId) {
    Sink(HARD, hardSpent, eventType, eventId);
}

void AnalyticsManager::LogUseHardCurrencyEventFromIAP(float hardSpent, Name eventId) {
    LogUseHardCurrencyEvent(hardSpent, "IAP", eventId);
}

void AnalyticsManager::LogBuyNewRoomSoftCurrencyEvent(float softCurrencySpent, Name roomId) {
    BuyNewRoom(SOFT, softCurrencySpent, roomId, "buy_new_room_soft", "softCurrencySpent");
}

void AnalyticsManager::LogBuyNewRoomHardCurrencyEvent(float hardSpent, Name roomId) {
    BuyNewRoom(HARD, hardSpent, roomId, "buy_new_room_hard_currency", "hardCurrencySpent");
}

void AnalyticsManager::LogPrestigeReset(int numberOfResets, bool isBoosted, float softCurrencyLostWithPrestige,
                                        float prestigeCurrencyEarned,
                                        const std::vector<UpgradeItem>& /*lostUpgrades*/) {
    const GameState& state = Game::State();
    const std::string resetId = fmt::format("ResetNumber{}", numberOfResets);
    // Cheated coins were never earned, so they don't count as spent. Of 1000 lost coins with 300
    // cheated, 700 are reported; of 300 lost with 500 cheated, the result is -200 and the sink is
    // left out.
    const float softLost = softCurrencyLostWithPrestige - CheatedCoins(state);
    if (softLost > 0) Sink(SOFT, softLost, "PrestigeReset", resetId);
    SinkAbilities(state);
    Source(PRESTIGE, prestigeCurrencyEarned, "PrestigeReset", resetId);

    Design("Progress:Prestige:PrestigeResetPlayTime", PlayTime());
    Design("Progress:Prestige:NumberOfResets", static_cast<float>(numberOfResets));
    // The flag is formatted into the name as true or false, which makes two separate events.
    Design(fmt::format("Progress:Prestige:BoostUsed:{}", isBoosted));
    Twin("prestige_reset", {{"numberOfResets", numberOfResets}, {"isBoosted", isBoosted}, TotalPlayTime()});
}

}  // namespace henvale
