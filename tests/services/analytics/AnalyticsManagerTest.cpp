/*
 * Checks what the analytics calls hand to each service, by reading the events that the simulated
 * device records. A test passes an action to Sent, which clears the record, runs the action and
 * returns one line of field values for each event of the chosen service. The expected lines
 * therefore depend on the order of fields and events as well as on their values.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Analytics : public testing::Test {
protected:
    // The fraction shows that play time is cut and not rounded: 59.9 seconds are reported as 59.
    void SetUp() override { game.State().statistics.lifetimePlayTime = TimeSpan::FromSeconds(59.9); }

    /// The messages that `action` sends to a service, each as the values of its fields.
    std::vector<std::string> Sent(std::string_view service, const std::function<void()>& action) {
        // Without this, events from start-up or from an earlier call would be mixed into the
        // result.
        game.device.host.events.clear();
        action();
        std::vector<std::string> lines;
        for (const Json& event : game.device.host.events) {
            if (event["service"].AsString() != service) continue;
            std::string line;
            for (const auto& [key, value] : event.Members()) {
                if (key == "service" || key == "kind" || key == "time") continue;
                line += line.empty() ? "" : " ";
                // Text goes in as it is, while lists and objects appear as JSON.
                line += value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.AsString(value.Dump());
            }
            lines.push_back(line);
        }
        return lines;
    }

    // The two charges are what the reset test expects to see reported as lost.
    Driver game{Farm().WithAbility(0, 2)};
};

TEST_F(Analytics, AnEventHasADesignNameAndATwin) {
    // The apostrophe, comma and equals sign must be gone from the reported name, while its spaces
    // stay.
    const auto step = [] { AnalyticsManager::LogTutorialStepComplete("Let's go, a=b"); };
    EXPECT_THAT(Sent("game", step), ElementsAre("Progress:Tutorial:TutorialStepComplete:Lets go ab 59"));
    EXPECT_THAT(Sent("engine", step),
                ElementsAre(HasSubstr(R"(tutorial_step_complete {"stepName":"Lets go ab","totalPlayTime":59)")));
    EXPECT_EQ(Sent("appEvents", step), Sent("engine", step));
    EXPECT_THAT(Sent("engine", AnalyticsManager::LogDevCheatCashUsed), ElementsAre("dev_cheat_cash"));
}

TEST_F(Analytics, ResourceEventsNameTheirSourceOrSink) {
    const auto trade = [] {
        AnalyticsManager::LogGainSoftCurrencyEvent(80, "OfflineEarningsDoubled");
        AnalyticsManager::LogGainSoftCurrencyEvent(5, "Generic");
        AnalyticsManager::LogBuyItemSlot(3, 40, "Green");
    };
    // The lines for gains start with 1 and those for spending with 2. Buying the slot gives one of
    // each: 40 coins go out and a green egg comes in.
    EXPECT_THAT(Sent("game", trade), ElementsAre("1 SoftCurrency 80 OfflineEarnings OfflineEarningsDoubled",
                                                 "1 SoftCurrency 5 Reward Generic", "2 SoftCurrency 40 Slot Slot3",
                                                 "1 GreenEgg 1 Buy BuyEgg"));
}

TEST_F(Analytics, ARoomBoughtAfterAResetIsValuedWithTheCount) {
    const auto buy = [] { AnalyticsManager::LogBuyNewRoomHardCurrencyEvent(25, "Kitchen"); };
    // A purchase may send other events first, so only the last is compared. Its value is the play
    // time, 59, until there has been a reset, and from then on the number of resets.
    EXPECT_EQ(Sent("game", buy).back(), "Progress:Rooms:RoomUnlocked:Kitchen:BoughtWithHardCurrency 59");
    game.State().statistics.lifetimePrestigeResetsUsed = 2;
    EXPECT_EQ(Sent("game", buy).back(), "Progress:Rooms:RoomUnlockedAfterPrestige:Kitchen:BoughtWithHardCurrency 2");
}

TEST_F(Analytics, AResetLeavesCheatedCoinsOut) {
    game.State().hasUsedDevCheat = true;
    game.State().statistics.devSoftMoneyAddedSinceLastPrestige = 900;
    // Of the 1000 coins lost, 900 came from the cheat, so only 100 are reported.
    EXPECT_THAT(
        Sent("game", [] { AnalyticsManager::LogPrestigeReset(1, false, 1000, 12, {}); }),
        ElementsAre("2 SoftCurrency 100 PrestigeReset ResetNumber1",
                    "2 Ability 2 PrestigeReset " + ItemDatabase::Get().abilityTypes[0].title,
                    "1 PrestigeCurrency 12 PrestigeReset ResetNumber1", "Progress:Prestige:PrestigeResetPlayTime 59",
                    "Progress:Prestige:NumberOfResets 1", "Progress:Prestige:BoostUsed:false"));
}

TEST_F(Analytics, OnlyAnUnbeatenMissionLevelCountsAsProgression) {
    const TempMissionData mission{.analyticsTitle = "Hunt"};
    const auto finish = [&](bool beaten) {
        return Sent("game", [&] { AnalyticsManager::LogTempMissionComplete(mission, 3, beaten, false); });
    };
    // A level beaten before sends a single event. An unbeaten one sends a second, which names the
    // mission and its level as steps of a progression.
    EXPECT_THAT(finish(true), ElementsAre("Progress:TempMission:Failed:Hunt3 59"));
    EXPECT_THAT(finish(false), ElementsAre(testing::_, HasSubstr(R"(3 ["TempMissions","Hunt","level3"])")));
}

}  // namespace
}  // namespace henvale
