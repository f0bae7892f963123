/*
 * Ties each tutorial line's number to its name and to the flag in the game state that records its
 * completion. The quest manager looks a line up here, then reads or sets the flag through the
 * member pointer, so one piece of code serves all the lines.
 */
#include "progression/tutorial/QuestLine.h"

#include <array>

#include "core/records/GameState.h"

namespace henvale::QuestLine {

namespace {

// Rows must stand in the order of `Index`, because a row's position is its line's number:
// `NEST_UPGRADES` is 2 and finds the third row. Swapping two rows still compiles, but completing
// one line would then set the other's flag.
constexpr auto LINES = std::to_array<Info>({
    {"startTutorial", &GameState::startTutorialComplete},
    {"clickAllTutorial", &GameState::clickAllTutorialComplete},
    {"nestUpgradesTutorial", &GameState::nestUpgradesTutorialComplete},
    {"upgradesTutorial", &GameState::upgradesTutorialComplete},
    {"shopTutorial", &GameState::shopTutorialComplete},
    {"specialEggTutorial", &GameState::specialEggTutorialComplete},
    {"roomsTutorial", &GameState::roomsTutorialComplete},
    {"tasksTutorial", &GameState::tasksTutorialComplete},
    {"prestigeTutorial", &GameState::prestigeTutorialComplete},
    {"newEggTutorial", &GameState::newEggTutorialComplete},
    {"kitchenUnlockedTutorial", &GameState::kitchenUnlockedTutorial},
    {"kitchenSpecialReadyTutorial", &GameState::kitchenSpecialReadyTutorial},
    {"kitchenSpecialBlockedTutorial", &GameState::kitchenSpecialBlockedTutorial},
    {"goldenEggTutorial", &GameState::goldenEggTutorialComplete},
    {"chickHuntTutorial", &GameState::chickHuntTutorialComplete},
    {"adBoostTutorial", &GameState::adBoostTutorialComplete},
    {"chickensGoBoomTutorial", &GameState::chickenGoBoomTutorialComplete},
    {"eggCookerTutorial", &GameState::eggCookerTutorialComplete},
    {"doubleCashDealTutorial", &GameState::doubleCashDealTutorialComplete},
    {"starterPacksTutorial", &GameState::starterPacksTutorialComplete},
    {"limitedTimePacksTutorial", &GameState::limitedTimePacksTutorialComplete},
    {"spinwheelTutorial", &GameState::spinwheelTutorialComplete},
    {"sleepingChickensTutorial", &GameState::sleepingChickensTutorialComplete},
    {"laboratoryUnlockedTutorial", &GameState::laboratoryUnlockedTutorialComplete},
    {"abilityTutorialHatchSpeed", &GameState::abilityTutorialHatchSpeedComplete},
    {"abilityTutorialProfits", &GameState::abilityTutorialProfitsComplete},
    {"abilityTutorialRelaxed", &GameState::abilityTutorialRelaxedComplete},
    {"abilityTutorialMassMutation", &GameState::abilityTutorialMassMutationComplete},
    {"improvedBarnTutorial", &GameState::improvedBarnTutorialComplete},
    {"upgradeBuyButtonTutorial", &GameState::upgradeBuyButtonTutorialComplete},
    {"roomManagerTutorial", &GameState::roomManagerTutorialComplete},
});
// The array takes its size from its rows, so adding a line to the enum without a row here, or the
// reverse, stops the build. It checks the number of rows, not their order.
static_assert(LINES.size() == COUNT);

}  // namespace

const Info* Find(int index) {
    // With 31 lines, 0 to 30 give a row, while -1 and `COUNT` give null. The row lives as long as
    // the program, so callers may keep the pointer.
    return IsValidIndex(LINES, index) ? &LINES[index] : nullptr;
}

}  // namespace henvale::QuestLine
