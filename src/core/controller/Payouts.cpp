/*
 * Pays out what the player earns and reports each gain to analytics. CollectReward applies a
 * RewardItem according to its runtime type; the wake-up routine calls it once its coins have
 * flown. Special eggs and quest lines hand their reward to CollectRewardDialog instead and change
 * no balance here, while the social buttons add their money at once. Mission eggs open the next
 * mission, chosen from the last index kept in gameState.
 */
#include "core/controller/Game.h"
#include "core/data/CurrencyData.h"
#include "core/records/AbilityReward.h"
#include "core/records/DailyQuestReward.h"
#include "core/records/Saturate.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr float SECONDS_PER_HOUR = 3600;
// Caps only the coins drawn, not the money paid.
constexpr int MAX_WAKE_UP_COINS = 6;
constexpr double COIN_FLIGHT_SECONDS = 0.5;
/// With fewer, there is too little to tap for the hyperactive mission.
constexpr int CHICKENS_FOR_HYPERACTIVE = 5;

// Only the awake-time type grants something here: 2 reward hours add 7200 seconds. Any other type
// is just marked as given and logged.
void GrantDailyQuestReward(GameState& state, const DailyQuestReward& reward) {
    reward.dailyQuest->SetAsRewardGiven();
    const DailyQuestData& data = *reward.dailyQuestData;
    if (data.questRewardType == DailyQuestData::QuestRewardType::AWAKE_TIME_INCREASE && state.dailyQuestData) {
        state.dailyQuestData->AddExtraAwakeSeconds(reward.dailyQuest->RewardHours(data) * SECONDS_PER_HOUR);
    }
    AnalyticsManager::LogDailyQuestComplete(reward.rewardTypeForAnalytics);
}

/// Null for an egg that holds no reward.
std::shared_ptr<RewardItem> RewardInside(SpecialEggBehaviour::EggTypes eggType) {
    std::shared_ptr<RewardItem> reward;
    if (eggType == SpecialEggBehaviour::EggTypes::SOFT_REWARD) {
        reward = GameEconomy::BasicSoftCurrencyReward();
        reward->rewardAdMultiplier = GameEconomy::AD_MULTIPLIER_SOFT_CURRENCY_EGG;
    } else if (eggType == SpecialEggBehaviour::EggTypes::ABILITY_REWARD) {
        reward = GameEconomy::BasicAbilityReward(1);
        // The ability reward can come back null; the caller then opens no dialog.
        if (reward) reward->rewardAdMultiplier = GameEconomy::AD_MULTIPLIER_ABILITY_EGG;
    } else if (eggType == SpecialEggBehaviour::EggTypes::HARD_REWARD) {
        reward = GameEconomy::BasicHardCurrencyReward(1);
    }
    return reward;
}

// The network name is the prefix of both event names: "Twitter" gives "TwitterButton" and
// "TwitterReward". The gain is logged as hard currency without a look at reward.currency.
void ReportSocialReward(const std::string& network, MoneyValue reward) {
    AnalyticsManager::LogSmallRewardedTaskComplete(network + "Button");
    AnalyticsManager::LogGainHardCurrencyEvent(reward.amount, network + "Reward");
}

}  // namespace

// The subclasses are tested first and plain money is the fallback. A new RewardItem subclass
// without its own branch is therefore paid out through rewardValue.
void GameController::CollectReward(const RewardItem& rew) {
    if (const auto* questReward = dynamic_cast<const DailyQuestReward*>(&rew)) {
        GrantDailyQuestReward(*gameState, *questReward);
    } else if (const auto* abilityReward = dynamic_cast<const AbilityReward*>(&rew)) {
        if (AbilityManager* abilities = AbilityManager::Instance()) {
            abilities->AddAbilityItems(abilityReward->abilityData->abilityId, abilityReward->howMany);
        }
        LogCurrencyReward(rew);
    } else {
        LogCurrencyReward(rew);
        AddMoney(rew.rewardValue);
    }
}

// An ability reward is logged by its item count, so it is tested before the currency. A currency
// other than SOFT or HARD logs nothing.
void GameController::LogCurrencyReward(const RewardItem& rew) {
    if (const auto* abilityReward = dynamic_cast<const AbilityReward*>(&rew)) {
        AnalyticsManager::LogGainAbilityEvent(static_cast<float>(abilityReward->howMany), rew.rewardTypeForAnalytics);
    } else if (rew.rewardValue.currency == Currency::SOFT) {
        AnalyticsManager::LogGainSoftCurrencyEvent(rew.rewardValue.amount, rew.rewardTypeForAnalytics);
    } else if (rew.rewardValue.currency == Currency::HARD) {
        AnalyticsManager::LogGainHardCurrencyEvent(rew.rewardValue.amount, rew.rewardTypeForAnalytics);
    }
}

void GameController::OnPlayerWokeChickenUp(int chickenIndex, Vec2 chickenPosition) {
    StartRoutine(PayWakeUpReward(GameEconomy::ChickenWakeupReward(chickenIndex), chickenPosition));
}

// The parameters are taken by value because the routine outlives its caller: the shared pointer
// keeps the reward alive across the waits.
Routine GameController::PayWakeUpReward(std::shared_ptr<RewardItem> reward, Vec2 chickenPosition) {
    const Template* coin = Templates::Find(GetCurrency(reward->rewardValue.currency).screenSpaceParticle);
    // A value of 0 still shows 1 coin, 4 shows 4 and 250 shows 6.
    const int coins = Clamp(reward->rewardValue.RoundedInt(), 1, MAX_WAKE_UP_COINS);
    for (int spawned = 0; spawned < coins; ++spawned) {
        // The first coin appears at once and the others one frame apart, so 6 coins take 5 waits.
        if (spawned > 0) co_await NextFrame();
        // Looked up again for each coin, since the controller may go away between frames. Without
        // it or the template, the reward is still paid.
        if (EffectController* effects = EffectController::Instance(); effects && coin) {
            effects->SpawnParticles(*coin, chickenPosition);
        }
    }
    co_await Seconds(COIN_FLIGHT_SECONDS);
    CollectReward(*reward);
}

void GameController::OnCollectedSpecialEgg(SpecialEggBehaviour& eggItem) {
    if (eggItem.eggType == SpecialEggBehaviour::EggTypes::MISSION) {
        OpenNextMission();
    } else if (const std::shared_ptr<RewardItem> reward = RewardInside(eggItem.eggType)) {
        // The reward is completed before the dialog receives it, and the dialog has it before it
        // is shown.
        reward->icon = eggItem.sprite;
        reward->canDoubleWithAd = true;
        CollectRewardDialog::SetRewardItem(reward);
        CollectRewardDialog::Show();
    }
}

// Missions run in list order and wrap around. With 5 missions, a last index of 2 gives 3, and 4
// gives 5, which becomes 0. A negative last index means none was opened yet and starts with the
// chick hunt.
void GameController::OpenNextMission() {
    const int last = gameState->lastMissionIndex;
    int next = last < 0 ? TempMissionData::CHICKHUNT_MISSION_INDEX : last + 1;
    if (next >= Count(GetTempMissions())) next = 0;
    if (next == TempMissionData::HYPERACTIVE_MISSION_INDEX &&
        GetCurrentRoom().OccupiedSlotCount() < CHICKENS_FOR_HYPERACTIVE) {
        next = TempMissionData::CHICKHUNT_MISSION_INDEX;
    }
    // Stored when the mission is offered, not when it is finished. After a swap to the chick hunt,
    // the next call goes on from there.
    gameState->SetLastMissionIndex(next);
    // The dialog gets a pointer into the item database's list, which must stay in place while the
    // dialog uses it.
    StartMissionDialog::SetItem(&GetTempMissions().at(next));
    StartMissionDialog::Show();
}

void GameController::OnCollectedTwitterButtonReward(MoneyValue reward) {
    ReportSocialReward("Twitter", reward);
    AddMoney(reward);
}

void GameController::OnCollectedFacebookButtonReward(MoneyValue reward) {
    ReportSocialReward("Facebook", reward);
    AddMoney(reward);
}

void GameController::GiveQuestLineReward(MoneyValue questReward) {
    CollectRewardDialog::SetRewardItem(GameEconomy::TutorialReward(questReward), /*skipFirstPhase=*/true);
    CollectRewardDialog::Show();
}

void GameController::OnTempMissionStart(const TempMissionData* mission, int missionLevel, bool alreadyBeatThisLevel) {
    AnalyticsManager::LogTempMissionStarted(mission, missionLevel, alreadyBeatThisLevel);
}

// Each call with a mission raises the lifetime count; levelPassed only goes to analytics.
void GameController::OnTempMissionComplete(const TempMissionData* mission, int missionLevel, bool alreadyBeatThisLevel,
                                           bool levelPassed) {
    if (!mission) {
        Log::Error("ERROR. GameController.OnTempMissionComplete given TempMissionData is null.");
        return;
    }
    AnalyticsManager::LogTempMissionComplete(*mission, missionLevel, alreadyBeatThisLevel, levelPassed);
    int& completed = gameState->statistics.lifetimeMissionsCompleted;
    // Saturates because overflowing a signed int is undefined.
    completed = SaturatingAdd(completed, 1);
}

}  // namespace henvale
