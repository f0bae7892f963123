/*
 * Moves money in and out of the three balances and keeps the earned and spent statistics in step.
 * Credit works on whatever state it is given; AddMoney applies it to the running game and then
 * updates the buy buttons and the task progress, and OnSoldItem turns a sold item into such a
 * payment. RemoveMoney does not ask whether the balance is large enough, so a caller that must not
 * overdraw asks CanAfford first.
 */
#include <cmath>

#include "core/controller/Game.h"
#include "core/data/CurrencyData.h"
#include "core/records/Saturate.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {

namespace {

/// Null for a value outside the enumeration.
MoneyValue* BalanceOf(GameState& state, Currency currency) {
    switch (currency) {
        case Currency::SOFT: return &state.softMoneyAmount;
        case Currency::HARD: return &state.hardMoneyAmount;
        case Currency::PRESTIGE: return &state.prestigeMoneyAmount;
    }
    Log::Error("could not handle currency: {}", static_cast<int>(currency));
    return nullptr;
}

// Zero passes. Negative amounts, infinities and NaN do not; a single NaN would otherwise spoil a
// balance for good.
bool IsPayable(MoneyValue value) {
    return std::isfinite(value.amount) && value.amount >= 0;
}

void Raise(float& total, float amount) {
    // Two finite floats can add up to infinity, so the sum is brought back into the finite range.
    total = SaturateToFinite(total + amount);
}

}  // namespace

bool GameController::Credit(GameState& state, MoneyValue val) {
    if (!IsPayable(val)) {
        Log::Error("GameController.AddMoney. va.amount < 0. Should not add negative values.");
        return false;
    }
    if (MoneyValue* balance = BalanceOf(state, val.currency)) Raise(balance->amount, val.amount);
    // Hard money raises one statistic and soft money two, of which one counts since the last
    // prestige. Prestige money raises none here.
    if (val.currency == Currency::HARD) Raise(state.statistics.lifetimeHardMoneyEarned, val.amount);
    if (val.currency == Currency::SOFT) {
        Raise(state.statistics.lifetimeSoftMoneyEarned, val.amount);
        Raise(state.statistics.softMoneyEarnedSinceLastPrestige, val.amount);
    }
    return true;
}

void GameController::AddMoney(MoneyValue val) {
    if (!Credit(*gameState, val)) return;
    if (PlayView* play = PlayView::Instance()) play->UpdateRoomBuyButtons();
    if (TaskManager* tasks = TaskManager::Instance(); tasks && val.currency == Currency::SOFT) {
        tasks->AddToLatestTaskProgress(TaskData::TaskType::GOLD, val.RoundedInt());
    }
}

void GameController::RemoveMoney(MoneyValue val) {
    if (!IsPayable(val)) {
        Log::Error("GameController.RemoveMoney: should not remove negative values of currency.");
        return;
    }
    // Rounded once, so that the balance and the spent total change by the same figure.
    const float price = val.RoundedAmount();
    if (MoneyValue* balance = BalanceOf(*gameState, val.currency)) balance->amount -= price;
    if (val.currency == Currency::SOFT) Raise(gameState->statistics.lifetimeSoftMoneySpent, price);
    if (val.currency == Currency::HARD) Raise(gameState->statistics.lifetimeHardMoneySpent, price);
}

bool GameController::CanAfford(MoneyValue price) const {
    const MoneyValue* balance = BalanceOf(*gameState, price.currency);
    // A price equal to the balance is affordable. An unknown currency never is.
    return balance && price.amount <= balance->amount;
}

const MoneyValue& GameController::GetSoftMoneyAmount() const {
    return gameState->softMoneyAmount;
}

const MoneyValue& GameController::GetHardMoneyAmount() const {
    return gameState->hardMoneyAmount;
}

const MoneyValue& GameController::GetPrestigeMoneyAmount() const {
    return gameState->prestigeMoneyAmount;
}

const CurrencyData& GameController::GetCurrency(Currency c) {
    return CurrencyData::Of(c);
}

float GameController::OnSoldItem(PhysEggBehaviour& item) {
    // Such an item pays nothing and is not counted as sold.
    if (item.temporarilyNoValue) return 0;
    const MoneyValue value = CalculateItemValue(&item);
    AddMoney(value);
    int& eggsSold = gameState->statistics.lifetimeEggsSold;
    // A roast is paid for like an egg but left out of the egg count.
    if (!item.isRoast) eggsSold = SaturatingAdd(eggsSold, 1);
    return value.amount;
}

MoneyValue GameController::CalculateItemValue(PhysEggBehaviour* item) {
    if (item) return {Currency::SOFT, MoneyValue::RoundedAmount(item->GetValue())};
    Log::Warning("WARNING: GameController.CalculateItemValue given item is null.");
    return {};
}

}  // namespace henvale
