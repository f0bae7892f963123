/*
 * Runs a single ability button. Update decides on each pass whether it can be pressed, and a press
 * hands the item to AbilityManager, which tries the effect and takes the charge. The two meet in
 * onCooldown: ActivateAbility sets it, EndCooldown clears it, and while it is set the button stays
 * blocked and does not remove itself. UpdateItem supplies the id, count and effect that the rest
 * relies on.
 */
#include "farm/abilities/AbilityItem.h"

#include <string>

#include "core/data/EnumNames.h"
#include "farm/abilities/AbilityEffects.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/effects/TransformPulse.h"

namespace henvale {

namespace {

constexpr int FRAMES_BETWEEN_TUTORIAL_CHECKS = 30;
constexpr float FLOATING_TEXT_FONT_SIZE = 70;

}  // namespace

void AbilityItem::UpdateItem(int id, int numberOfItems, Sprite abilitySprite, AbilityData::Effect effect,
                             const AudioClip& sfx) {
    abilityId = id;
    itemsLeft = numberOfItems;
    abilityEffect = effect;
    soundEffect = sfx;
    abilityImage->sprite = abilitySprite;
    itemsLeftText->SetText("x" + std::to_string(numberOfItems));

    // The tutorials find their button by this.
    SceneObject& button = abilityButton->Object();
    button.name = button.tag = "AbilityButton_" + std::string(EnumName(effect));
}

void AbilityItem::ActivateAbility() {
    AbilityManager* abilities = AbilityManager::Instance();
    if (!abilities) return;
    SetPressable(false);
    // Set before the call, because a refused ability calls EndCooldown inside it. Set afterwards,
    // the flag would stay on and block the button.
    onCooldown = true;
    abilities->ActivateAbility(Object().WorldPosition(), *this);
    if (soundEffect) AudioController::Instance()->PlayGUISound(soundEffect);
}

void AbilityItem::ShowAbilityText(std::string_view abilityMessage) {
    if (!floatingTextPrefab) return;
    SceneObject& text = InstantiateAt(floatingTextPrefab, Object().WorldPosition());
    text.Get<AnimateTextSmallToLarge>()->StartTextEffect(abilityMessage, FLOATING_TEXT_FONT_SIZE);
}

bool AbilityItem::SpecialHideCondition() {
    return PlayView::Instance() && (PlayView::_upgradesViewVisible || TempMissionOverlay::isAnyMissionOverlayOpen);
}

bool AbilityItem::SpecialConditionForDisablingButton() const {
    const PlayView* playView = PlayView::Instance();
    // Without a PlayView the button counts as disabled, which also lets the last line use the
    // pointer.
    if (!playView || playView->currentRoomChickenCount == 0 || !PlayView::IsCurrentRoomUnlocked()) return true;
    if (TempMissionOverlay::isAnyMissionOverlayOpen) return true;
    // Omelettes look at the eggs of all rooms, while the chicken count and the lock above concern
    // the current room.
    return abilityEffect == AbilityData::Effect::OMELETTE && !playView->IsThereAnyOmeletteTransformableEggsInAnyRoom();
}

void AbilityItem::Update() {
    itemParent->SetActive(!SpecialHideCondition());
    // Tested before the charges, so a button at zero outlives its running effect. Removal also
    // waits while the room is empty or locked, or an overlay is open.
    if (onCooldown || AbilityEffects::IsRunning(abilityEffect) || SpecialConditionForDisablingButton()) {
        SetPressable(false);
    } else if (_destroyOnNextUpdateCycle) {
        Log::Info("Destroyed AbilityItem with abilityId: {} due to running out of charges.", abilityId);
        Object().Destroy();
    } else if (itemsLeft <= 0) {
        // Removal takes two passes through this chain: this one marks the item and a later one
        // destroys it.
        _destroyOnNextUpdateCycle = true;
    } else {
        SetPressable(true);
        CheckForAbilityTutorial();
    }
}

void AbilityItem::SetPressable(bool pressable) {
    // Update calls this on every pass, so the image and the pulse are touched only when the state
    // changes.
    if (abilityButton->interactable == pressable) return;
    abilityButton->interactable = pressable;
    buttonNotPressableImage->SetEnabled(!pressable);
    transformPulse->SetPulsing(pressable);
}

void AbilityItem::CheckForAbilityTutorial() {
    // Counts from 0 to 29 return here, so every 31st call gets through. The reset comes before the
    // view test, so a covered view waits a full round again.
    if (_tutorialChecks++ < FRAMES_BETWEEN_TUTORIAL_CHECKS) return;
    _tutorialChecks = 0;
    if (!PlayView::IsOnTop()) return;

    QuestManager* quests = QuestManager::Instance();
    if (!quests) {
        static LogOnce noQuestManager;
        noQuestManager.Error("AbilityItem.CheckForAbilityTutorial: QuestManager.Instance is null.");
        return;
    }
    // A line that is complete does not start again.
    switch (abilityEffect) {
        case AbilityData::Effect::HATCH_SPEED: quests->StartAbilityTutorialHatchSpeed(); break;
        case AbilityData::Effect::MUTATION: quests->StartAbilityTutorialMassMutation(); break;
        case AbilityData::Effect::DESTRESS: quests->StartAbilityTutorialRelaxed(); break;
        case AbilityData::Effect::PROFIT_BOOST: quests->StartAbilityTutorialProfits(); break;
        default: break;
    }
}

}  // namespace henvale
