/*
 * Supplies the kitchen's cooldown, its effect and its reasons to be blocked, while the base class
 * runs the clock. The special is ready only if its own kitchen holds an egg that can become an
 * omelette. Both tutorials start only while that kitchen is the one shown.
 */
#include "farm/specials/KitchenSpecialBehaviour.h"

#include "farm/play/PlayView.h"
#include "progression/tutorial/QuestManager.h"

namespace henvale {

namespace {

constexpr float COOLDOWN_SECONDS = 60;
constexpr float EFFECT_SECONDS = 1.5f;

}  // namespace

void KitchenSpecialBehaviour::Awake() {
    specialCooldownDuration = COOLDOWN_SECONDS;
    AbstractRoomSpecialBehaviour::Awake();
}

void KitchenSpecialBehaviour::SpecialOnClick() {
    // A click during a running effect stops here, so the eggs are cooked once per use.
    if (!TryStartEffect(EFFECT_SECONDS)) return;
    if (PlayView* playView = PlayView::Instance()) playView->EggsToOmelettes(roomIndex, omeletteLevel);
}

void KitchenSpecialBehaviour::BlockSpecialActivationStatus() {
    const PlayView* playView = PlayView::Instance();
    // Without a play view the special counts as blocked.
    blockSpecialActivation = !playView || !playView->IsThereAnOmeletteTransformableEggInTheKitchen(roomIndex);
}

bool KitchenSpecialBehaviour::IsThisKitchenShown() const {
    const PlayView* playView = PlayView::Instance();
    return playView && playView->AreWeCurrentlyInKitchen(roomIndex);
}

bool KitchenSpecialBehaviour::SpecialBlockedTutorial() {
    // The base test covers the block, the view and the empty clock. True is returned only if there
    // was a quest manager to ask.
    if (!AbstractRoomSpecialBehaviour::SpecialBlockedTutorial() || !IsThisKitchenShown()) return false;
    QuestManager* quests = QuestManager::Instance();
    if (quests) quests->StartKitchenSpecialBlockedTutorial();
    return quests != nullptr;
}

bool KitchenSpecialBehaviour::StartSpecialReadyTutorialIfConditionsAreRight() {
    if (!AbstractRoomSpecialBehaviour::StartSpecialReadyTutorialIfConditionsAreRight() || !IsThisKitchenShown()) {
        return false;
    }
    QuestManager* quests = QuestManager::Instance();
    if (quests) quests->StartKitchenSpecialReadyTutorial();
    return quests != nullptr;
}

}  // namespace henvale
