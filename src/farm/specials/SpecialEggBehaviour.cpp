/*
 * Picks a kind of egg each time its object is enabled, gives the egg to the game controller when
 * it is pressed, and sets the play screen's countdown going when its object is disabled. Only the
 * position saved in the game state carries the rotation from one egg to the next. A press counts
 * on the disable hook for the countdown, so it starts none itself.
 */
#include "farm/specials/SpecialEggBehaviour.h"

#include "core/controller/Game.h"
#include "core/records/GameState.h"
#include "farm/play/PlayView.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

constexpr int KIND_COUNT = 4;
constexpr int NO_EGG_YET = -1;
/// A poorer player gets a mission in place of an ability or hard currency, since missions pay coins.
constexpr float SOFT_MONEY_FOR_FINER_EGGS = 100;

}  // namespace

void SpecialEggBehaviour::SetEggType(EggTypes type) {
    eggType = type;
    switch (type) {
        case EggTypes::MISSION: sprite = blueEgg; break;
        case EggTypes::ABILITY_REWARD: sprite = redEgg; break;
        case EggTypes::SOFT_REWARD:
        case EggTypes::HARD_REWARD: sprite = yellowEgg; break;
    }
    eggImage->sprite = sprite;
}

void SpecialEggBehaviour::ChooseEggType() {
    GameState& state = Game::State();
    const int last = state.specialEggLastSpawnedIndex;
    // Position 0 also serves as the wrap after the last kind, and as the answer to a saved number
    // out of range.
    int position = 0;
    if (last == NO_EGG_YET) {
        position = static_cast<int>(EggTypes::MISSION);
    } else if (last >= 0 && last < KIND_COUNT - 1) {
        position = last + 1;
    }
    if (GameEconomy::specialEggHardCashPriceDisabled && static_cast<EggTypes>(position) == EggTypes::HARD_REWARD) {
        position = (position + 1) % KIND_COUNT;
    }
    // Saved before the swap for poorer players, so that a swap does not disturb the rotation: with
    // 99 in soft money and 1 saved, 2 is saved now, a MISSION egg is shown, and the next turn is
    // still 3.
    state.SetSpecialEggLastSpawnedIndex(position);

    const auto kind = static_cast<EggTypes>(position);
    const bool isFine = kind == EggTypes::ABILITY_REWARD || kind == EggTypes::HARD_REWARD;
    const bool isPoor = Game::Controller().GetSoftMoneyAmount().amount < SOFT_MONEY_FOR_FINER_EGGS;
    SetEggType(isFine && isPoor ? EggTypes::MISSION : kind);
}

void SpecialEggBehaviour::ShowSpecialEgg(bool show) {
    buttonImage->Object().SetActive(show);
    eggImage->Object().SetActive(show);
}

void SpecialEggBehaviour::OnEggPressed() {
    Game::Controller().OnCollectedSpecialEgg(*this);
    Object().SetActive(false);
}

void SpecialEggBehaviour::OnDisable() {
    if (PlayView* playView = PlayView::Instance()) playView->StartSpecialEggTimer();
}

}  // namespace henvale
