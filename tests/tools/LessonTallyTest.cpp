/*
 * Lets the autoplayer play a new game while a LessonTally observes it, then checks what was
 * tallied as JSON. The callback handed to Play feeds the tally and also gives the signal for
 * stopping: tutorial completion in the first test, a constant false in the second. The first test
 * wants exact counts, the second only ceilings.
 */
#include "drive/autoplay/LessonTally.h"

#include <gmock/gmock.h>

#include "core/data/QuestData.h"
#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "progression/tutorial/QuestLine.h"
#include "progression/tutorial/TutorialTable.h"
#include "support/Pile.h"

namespace henvale {
namespace {

TEST(LessonTally, CountsEachStepOfTheFirstLineOnceThoughItStaysUpForManyMoves) {
    Driver game;
    Autoplayer player(game);
    LessonTally lessons;
    ASSERT_TRUE(player.Play(300, [&] {
        lessons.Observe();
        return game.State().startTutorialComplete;
    }));

    // The expected counts are worked out from the tutorial table itself, so rewording or adding a
    // step in the opening line needs no change here.
    const std::vector<QuestData>& steps = TutorialTable::Get().lines.at(QuestLine::START);
    int words = 0;
    for (const QuestData& step : steps) words += CountWords(step);
    const Json tally = lessons.ToJson();
    EXPECT_EQ(tally["steps"].AsInt(), Count(steps));
    EXPECT_EQ(tally["words"].AsInt(), words);
    // Comparing the whole dump also fails if steps of another line were tallied.
    EXPECT_EQ(tally["lines"].Dump(), Json::Object({{"startTutorial", Count(steps)}}).Dump());
}

TEST(LessonTally, ANewPlayerReadsAboutTwentyFiveStepsInTheFirstHalfHour) {
    // More than this, and a player taps the farmer away unread.
    constexpr int MOST_STEPS = 27;
    constexpr int MOST_WORDS = 360;
    Driver game;
    Autoplayer player(game);
    LessonTally lessons;
    player.Play(30 * 60, [&] {
        lessons.Observe();
        return false;
    });

    const Json tally = lessons.ToJson();
    EXPECT_LE(tally["steps"].AsInt(), MOST_STEPS) << tally.Dump();
    EXPECT_LE(tally["words"].AsInt(), MOST_WORDS) << tally.Dump();
    EXPECT_THAT(ErrorsButRoastsBelowTheirEgg(game), testing::IsEmpty());
}

}  // namespace
}  // namespace henvale
