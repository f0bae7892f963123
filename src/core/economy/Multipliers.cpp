/*
 * Computes the factors that scale profits, prizes and tasks, and the currency that a prestige pays
 * out. Two chains start from the statistics in the game state: money earned since the last
 * prestige drives the prize multiplier, while lifetime money drives the prestige gain. The total
 * profit boost is a product of independent factors, each of which is 1 when it has nothing to add.
 * Where a controller, state or room is checked for and absent, the answer is a neutral 1, so the
 * multiplication around it still works.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/controller/Game.h"
#include "core/economy/GameEconomy.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"

namespace henvale {

namespace {

constexpr float EARNINGS_PER_PRIZE_STEP = 10'000;
constexpr float GREEN_SHARE_OF_PRIZE = 0.15f;
constexpr float MAX_EGG_TASK_SCALE = 10;
// A cube root. The 1.0f matters, since 1 / 3 in integers would be 0 and each power would come out
// as 1.
constexpr float _prestigePower = 1.0f / 3;

// Levels count from 1 but purchases from 0, hence the `level - 1`. A boost that is not owned gives
// 1, which callers also use as the test for ownership.
float EggCookerMultiplier(int level, float multiplierWhenBought) {
    const GameState* state = Game::StateOrNull();
    if (!state || !state->iapSaveData) {
        Log::Error("something null in EggCookerLevel{}PermanentProfitBoostMultiplier", level);
        return 1;
    }
    return state->iapSaveData->IsPermanentBoostPurchased(level - 1) ? multiplierWhenBought : 1;
}

}  // namespace

// Grows by 1 for each 10,000 earned since the last prestige, starting at 1: 25,000 earned gives
// 2.5 + 1 = 3.5. A prestige that restarts that statistic therefore restarts the multiplier too.
float GameEconomy::GetPrizeMultiplier(float maxMultiplier) {
    if (maxMultiplier <= 0) {
        Log::Error("GameEconomy.GetPrizeMultiplier: maxMultiplier <= 0");
        maxMultiplier = PRIZE_MULTIPLIER_MAX;
    }
    const GameState* state = Game::StateOrNull();
    const float earned = state ? state->statistics.softMoneyEarnedSinceLastPrestige : 0;
    return Clamp(earned / EARNINGS_PER_PRIZE_STEP + 1, 1.0f, maxMultiplier);
}

// Takes 15% of the prize multiplier but never less than 1, so it stays flat until that multiplier
// passes about 6.67. At 10 it gives 1.5.
float GameEconomy::GetPrizeMultiplierGreen(float maxLimit) {
    return Clamp(GetPrizeMultiplier() * GREEN_SHARE_OF_PRIZE, 1.0f, maxLimit);
}

float GameEconomy::CurrentProfitBoostsTotal(bool ignoreAdBoost) const {
    const GameController* controller = GameController::InstanceOrNull();
    if (!controller) return 1;
    float boost = controller->CalculatedProfitBoost() * temporaryProfitBoostMultiplier * abilityProfitBoostMultiplier;
    // `ignoreAdBoost` leaves out just this factor, giving the total as it would be without the ad.
    if (controller->IsAdBoostEnabled() && !ignoreAdBoost) boost *= adProfitBoostMultiplier;
    return boost * CalculateTotalPrestigeMultiplier() * GetEggCookerProfitBoostTotal() *
           controller->GetCurrentAllChickenProfitUpgradeMultiplier();
}

float GameEconomy::EggCookerLevel1PermanentProfitBoostMultiplier() {
    return EggCookerMultiplier(1, eggCookerLevel1PermanentProfitEnabledBoostMultiplier);
}

float GameEconomy::EggCookerLevel2PermanentProfitBoostMultiplier() {
    return EggCookerMultiplier(2, eggCookerLevel2PermanentProfitEnabledBoostMultiplier);
}

float GameEconomy::GetEggCookerProfitBoostTotal() {
    const float first = EggCookerLevel1PermanentProfitBoostMultiplier();
    const float second = EggCookerLevel2PermanentProfitBoostMultiplier();
    // Two owned boosts add up: 2 and 3 give 5, not 6. With at most one owned, the other factor is
    // 1 and the product is simply the owned one.
    return first > 1 && second > 1 ? first + second : first * second;
}

// Shows the total that the next purchase leads to, not its own share, so level 2 is shown as the
// sum that GetEggCookerProfitBoostTotal would return. Empty once both are owned.
std::string GameEconomy::GetEggCookerNextLevelMultiplierString() {
    float next = eggCookerLevel1PermanentProfitEnabledBoostMultiplier;
    if (EggCookerLevel1PermanentProfitBoostMultiplier() > 1) {
        if (EggCookerLevel2PermanentProfitBoostMultiplier() > 1) return {};
        next += eggCookerLevel2PermanentProfitEnabledBoostMultiplier;
    }
    return fmt::format("({:.0f}x profits)", next);
}

float GameEconomy::GetRoomProfitMultiplier(const Room* room) {
    if (room) return room->profitFactor;
    Log::Error("ERROR GameEconomy.GetRoomProfitMultiplier given room null");
    return 1;
}

float GameEconomy::GetRoomProfitMultiplier(int roomIndex) {
    return GetRoomProfitMultiplier(Game::Controller().GetRoom(roomIndex));
}

int GameEconomy::GetScaledTaskNumValue(int numValue, TaskData::TaskType taskType) {
    float scale = GetPrizeMultiplier();
    if (taskType == TaskData::TaskType::EGG_SALES) {
        // Egg tasks grow at a tenth of the usual pace and then by unlocked rooms. The cap of 10
        // applies before the rooms: a multiplier of 35 with 4 rooms gives 3.5 * 4 = 14.
        scale = Clamp(scale / 10, 1.0f, MAX_EGG_TASK_SCALE);
        if (Game::StateOrNull()) scale *= static_cast<float>(Game::Controller().HowManyRoomsAreUnlocked());
    }
    return MoneyValue::RoundedInt(static_cast<float>(numValue) * scale);
}

void GameEconomy::StartTemporaryAbilityProfitBoost(float boostMultiplier) {
    abilityProfitBoostMultiplier = boostMultiplier;
    ABILITY_PROFIT_BOOST_ENABLED = true;
}

void GameEconomy::EndTemporaryAbilityProfitBoost() {
    abilityProfitBoostMultiplier = 1;
    ABILITY_PROFIT_BOOST_ENABLED = false;
}

bool GameEconomy::IsAnyTemporaryProfitBoostRunning() const {
    const GameState* state = Game::StateOrNull();
    return state && (IsToasterProfitBoostRunning() || IsAbilityProfitBoostRunning() || state->isAdBoostEnabled);
}

// Runs across the whole boost. A second call during that time ends at once and neither extends nor
// restarts the first.
Routine GameEconomy::TemporaryProfitBoost(float boostTime) {
    if (_tempBoostRunning) {
        Log::Warning("TemporaryProfitBoost _tempBoostRunning already true.");
        co_return;
    }
    const ScopedFlag running(_tempBoostRunning);
    StartTemporaryProfitBoost(timedGiftProfitBoostMultiplier);
    co_await Seconds(boostTime);
    // The pile is collected before the boost ends, so the collection happens with the boost still
    // on. The view is looked up after the wait because it may have gone in the meantime.
    if (PlayView* play = PlayView::Instance()) play->OnCollectPilePressed(/*overrideUpgradesViewCheck=*/true);
    EndTemporaryProfitBoost();
}

MoneyValue GameEconomy::GetPrestigeMoneyGainedAmount() {
    const GameStatistics& statistics = Game::State().statistics;
    const float earnings =
        statistics.lifetimeSoftMoneyEarned * prestigeLifetimeMultiplier / std::pow(10.0f, prestigePowMultiplier);
    // What all lifetime earnings are worth in prestige currency. With the cube root, eight times
    // the earnings only doubles the worth.
    const float worth = prestigeBaseMultiplier * std::pow(earnings, _prestigePower);
    const float gain = MoneyValue::RoundedAmount(worth - statistics.lifeTimePrestigeMoneyEarned);
    // Only the part not paid out earlier counts: a worth of 50 with 30 already earned gains 20. A
    // gain below the minimum for a reset becomes 0.
    return {Currency::PRESTIGE, gain >= minimumPrestigeCurrencyNeededForReset ? gain : 0};
}

MoneyValue GameEconomy::GetPrestigeMoneyGainedAmountIfBoosted() {
    const float gain = GetPrestigeMoneyGainedAmount().amount * adBoostPrestigeMultiplier;
    return {Currency::PRESTIGE, MoneyValue::RoundedAmount(gain)};
}

float GameEconomy::CalculateTotalPrestigeMultiplier() {
    const GameState* state = Game::StateOrNull();
    if (!state) {
        Log::Error("ERROR GameEconomy.CalculateTotalPrestigeMultiplier GameController.Instance == null");
        return 1;
    }
    // Linear in the currency held, not compounded: a multiplier of 1.02 and 50 units give 1 + 50 *
    // 0.02 = 2.
    return 1 + state->prestigeMoneyAmount.amount * (prestigeMoneyProfitBoostMultiplier - 1);
}

}  // namespace henvale
