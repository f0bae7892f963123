/*
 * Declares the game's event vocabulary, which three source files implement by theme: economy, play
 * and ads. The event methods are static and need no instance, so game code can call them without
 * finding the component in a scene. They turn their arguments into design events, resource events
 * and twins through the helpers in Messages.h. The component itself has one task, which is to keep
 * its scene object alive.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/MoneyValue.h"
#include "platform/scene/Component.h"

namespace henvale {

// Forward declarations are enough here, because the methods take these types only by pointer, by
// reference or inside a vector passed by reference. A source file that reads their fields has to
// include the full definition.
struct TempMissionData;
struct UpgradeItem;

/// The one point of contact with the analytics services: an operation for each game event, sent at once.
/// The names and parameters that it sends are a wire format. Events that carry the play time need a running game.
class AnalyticsManager : public Component {
public:
    using Name = std::string_view;

    /// Without apostrophes, commas and equals signs.
    static std::string CleanStringForAnalytics(Name text);

    // The economy (EconomyEvents.cpp)
    static void LogSellEggs(float softCurrencyGained);
    // Reports the new egg through BuyEggEvent as well, so calling both for one purchase would
    // count the egg twice.
    static void LogBuyItemSlot(int slotIndex, float softCurrencySpent, Name eggType);
    static void BuyEggEvent(Name eggType);
    static void LogSlotUpgrade(int slotIndex, float softCurrencySpent);
    static void UpgradeChickenEvent(Name upgradeType, float cashSpent);
    // The currency inside currencySpent picks the name that is reported. One without a name in the
    // table sends nothing.
    static void UpgradeChickenMultiplierEvent(Name upgradeType, MoneyValue currencySpent);
    static void LogGainSoftCurrencyEvent(float amount, Name rewardType);
    static void LogGainHardCurrencyEvent(float amount, Name rewardType);
    static void LogGainAbilityEvent(float howMany, Name abilityType);
    static void LogGainWheelSpinsEvent(float amount, Name rewardType);
    static void LogUseAbilityEvent(float howMany, Name abilityType);
    static void AdRewardEvent(Name currencyType, float numberOfItems);
    static void LogAdRewardBoost(float numberOfItems);
    static void LogAdRewardHardCurrency(float amount);
    static void LogAdRewardSpins(float numberOfItems);
    static void LogGainedCurrencyFromIAP(Name productId, Name currencyName, float gainedAmount);
    static void LogUseHardCurrencyEvent(float hardSpent, Name eventType, Name eventId);
    // The same as LogUseHardCurrencyEvent with the event type fixed to IAP.
    static void LogUseHardCurrencyEventFromIAP(float hardSpent, Name eventId);
    static void LogBuyNewRoomSoftCurrencyEvent(float softCurrencySpent, Name roomId);
    static void LogBuyNewRoomHardCurrencyEvent(float hardSpent, Name roomId);
    static void LogPrestigeReset(int numberOfResets, bool isBoosted, float softCurrencyLostWithPrestige,
                                 float prestigeCurrencyEarned, const std::vector<UpgradeItem>& lostUpgrades);

    // Progress (PlayEvents.cpp)
    static void LogTaskFinished(Name taskType, int taskOrder);
    static void LogDailyQuestComplete(Name title);
    static void LogTutorialStepComplete(Name stepName);
    // The flag chooses between the started and the finished form of the event, and the questline
    // name is cleaned before it is sent.
    static void LogTutorialProgression(Name questlineName, bool questlineFinished);
    static void LogProgressionMilestoneReached(Name milestoneName);
    static void LogSmallRewardedTaskComplete(Name taskName);
    static void LogUpgradeMilestone(int slotIndex, int howManyStars);
    // A null mission is logged as an error and nothing is sent. With alreadyBeatThisLevel set, the
    // progression event is left out but the other two still go.
    static void LogTempMissionStarted(const TempMissionData* mission, int missionLevel, bool alreadyBeatThisLevel);
    static void LogTempMissionComplete(const TempMissionData& mission, int missionLevel, bool alreadyBeatThisLevel,
                                       bool missionPassed);

    // Interaction (PlayEvents.cpp)
    static void LogClickedUIButton(Name buttonId);
    static void LogSpinTheWheelClicked(float currentSoftCurrency);
    static void LeftMenuItemClickedEvent(Name leftMenuItemName);
    static void LeftMenuItemExpiredEvent(Name leftMenuItemName);
    static void LogChickenDeath(Name chickenType, Name chickenSlot);
    static void LogChickenWokenUp(Name chickenType, Name chickenSlot);
    /// Sends nothing: no event is defined for it.
    static void LogChickenFallAsleep(Name /*chickenType*/, Name /*chickenSlot*/) {}
    // The slot is sent as the value of the design event, not as part of its name.
    static void LogChickenTapped(int slotId, Name chickenType);
    static void LogPressedRateAppOnStoreLink(int userAppRating);
    /// Only coming back is reported.
    static void LogApplicationPause(bool pauseStatus);
    static void LogDevCheatCoinsUsed();
    static void LogDevCheatCashUsed();

    // Ads (AdEvents.cpp)
    static void LogStartedWatchingAd(Name adId);
    static void LogFinishedWatchingAd(Name adId);
    static void LogAdResult(bool failed, bool userSkipped, Name placementId);
    static void LogNormalAdSkipEvent(Name placementId, bool userOnline);
    static void LogFreeAdSkip(bool beforeLoadDialog);
    static void LogAdLoadDialogSkipped(bool adsSupported);
    static void LogAdLoadDialogTimedOut(bool isInitialized, bool userOnline);
    static void LogAdStartedAfterLoadingDialog();

private:
    void Awake() override;
};

}  // namespace henvale
