/*
 * Puts one tutorial step on the screen: the character's panel, a hand on the step's target, and a
 * layer that decides which touches get through. SetItem stores the step and UpdateUI lays it out;
 * after that Poll calls FollowTarget every half second, so a target that comes late or goes away
 * is looked for again. The player's touches come in through OnProceedPressed and the pointer
 * events, and FindClickTarget picks the object that gets an emulated event in their place. A step
 * is reported to QuestManager by a tap or, if it waits for something to appear, by Poll.
 */
#include "progression/tutorial/TutorialStepOverlay.h"

#include <cmath>

#include "core/controller/Game.h"
#include "core/data/CharacterData.h"
#include "core/data/QuestData.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollView.h"
#include "platform/controls/Toggle.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Screen.h"
#include "progression/tutorial/BlockTapsLayer.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/tutorial/TutorialPointerBehaviour.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/TextWriteInEffect.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

constexpr float IDLE_POLL_SECONDS = 0.1f;
constexpr float POLL_SECONDS = 0.5f;
constexpr float HALF = 0.5f;
/// Between a list's upper edge and the row that it was scrolled to.
constexpr float SCROLL_MARGIN = 24;

/// The rooms that are not shown stay active, far off to the side, and their nests have the same names and tags.
bool IsParked(const SceneObject& object) {
    // Parked means more than a full screen width from the screen's centre. With a width of 1000
    // the centre is 500, so an object at 1400 still counts as shown and one at 1600 does not.
    const float width = Screen::Size().x;
    return std::abs(object.ScreenPosition().x - width / 2) > width;
}

/// The first active object at or below `root` whose name or tag, as `field` says, is `value`.
SceneObject* FindShown(std::string SceneObject::*field, const std::string& value, SceneObject& root = Scene::Root()) {
    // An empty value finds nothing, or a step without a tag would match the first untagged object.
    // An inactive object keeps its whole subtree out of the search.
    if (value.empty() || !root.IsActive()) return nullptr;
    if (root.*field == value && !IsParked(root)) return &root;
    // Depth first, in child order. A parked match does not end the search, and its children are
    // still looked at.
    for (int index = 0; index < root.ChildCount(); ++index) {
        if (SceneObject* found = FindShown(field, value, root.Child(index))) return found;
    }
    return nullptr;
}

// The tag is tried only if no shown object has the name, so a step that gives both has a first
// choice and a fallback.
SceneObject* FindFocusObject(const QuestData& step) {
    SceneObject* named = FindShown(&SceneObject::name, step.focusObjectName);
    return named ? named : FindShown(&SceneObject::tag, step.focusObjectTag);
}

/// The part of `candidate` that takes touches.
SceneObject& TouchHandlerOf(SceneObject& candidate) {
    // The order matters if there are several: a Button wins over an EventTrigger, and that over a
    // Toggle.
    if (const auto* button = candidate.GetInChildren<Button>()) return button->Object();
    if (const auto* trigger = candidate.GetInChildren<EventTrigger>()) return trigger->Object();
    if (const auto* toggle = candidate.GetInChildren<Toggle>()) return toggle->Object();
    return candidate;
}

/// The player cannot drag a list through the overlay.
void ScrollIntoView(const SceneObject& target) {
    // The search starts at the parent, so a target that is itself a ScrollView is not taken for
    // its own list.
    ScrollView* list = target.Parent() ? target.Parent()->GetInParents<ScrollView>() : nullptr;
    if (!list) return;
    const Rect rect = target.ScreenRect();
    const Rect window = list->Object().ScreenRect();
    // FollowTarget calls this again and again, so a row that is fully inside the window is left
    // where it is.
    if (rect.min.y < window.min.y || rect.max.y > window.max.y) list->ScrollTo(target, SCROLL_MARGIN);
}

void SetBackKeyDisabled(bool disabled) {
    if (ViewManager* views = ViewManager::Instance()) views->disableBackButton = disabled;
}

}  // namespace

bool TutorialStepOverlay::IsOpen() {
    return QuestManager::tutorialRunning || _isOpen;
}

void TutorialStepOverlay::Show() {
    Object().SetActive(true);
    Object().SetAsLastSibling();
    SetBackKeyDisabled(true);
    _isOpen = true;
}

void TutorialStepOverlay::ShowBlockingOnly() {
    Show();
    tapArea->SetActive(false);
    characterObject->SetActive(false);
    handPointer->SetTarget(nullptr);
}

void TutorialStepOverlay::Hide() {
    // ResumeTimers reads the item, so it has to run before the item is cleared, or timers that the
    // step had paused would stay paused. The held object must get its EXIT as well, since no later
    // touch will reach it through this step.
    ReleaseHeldObject();
    ResumeTimers();
    item = nullptr;
    clickableObject = nullptr;
    _waitingForSpawn = false;
    Object().SetActive(false);
    Object().SetAsFirstSibling();
    SetBackKeyDisabled(false);
    _isOpen = false;
}

void TutorialStepOverlay::OnEnable() {
    StartRoutine(Poll());
}

void TutorialStepOverlay::SetItem(const QuestData* data) {
    item = data;
    // A null item is stored all the same, which sends Poll back to its idle branch.
    if (!item) return Log::Error("no tut step item set on tutorial overlay");
    if (item->pauseTimersUntilFirstTap) {
        GameController::PauseTimers(true);
        Log::Info("TutorialStepOverlay.SetItem: Paused timers.");
    }
    // Set before UpdateUI, because FindPointedObject chooses by this flag what to look for.
    _waitingForSpawn = item->stepType == QuestData::StepType::WAIT_SPAWN;
    AudioController* audio = AudioController::Instance();
    if (audio && item->startStepMusic) audio->PlayTemporaryMusic(item->startStepMusic);
    UpdateUI();
}

void TutorialStepOverlay::UpdateUI() {
    ShowCharacter();
    handPointer->SetGesture(*item);
    // Dropping the old target makes FollowTarget look up the new step's. That call also puts the
    // hand on it, through UpdateVerticalAlign, so the hand is taken off again afterwards and comes
    // back with the next FollowTarget.
    clickableObject = nullptr;
    FollowTarget();
    handPointer->SetTarget(nullptr);
    tapArea->SetActive(false);
    StartRoutine(ShowTapsAreaWithDelay(TAP_DELAY));
}

void TutorialStepOverlay::ShowCharacter() {
    const CharacterData* character = item->character;
    if (character) {
        if (!character->avatar) Log::Error("TutorialStepOverlay.UpdateUI: item.character.avatar is null");
        characterAvatar->sprite = character->avatar;
        characterAvatar->SetEnabled(static_cast<bool>(character->avatar));
        characterName->SetText(character->title);
        // The sound does not depend on the panel: a step with its dialog disabled still plays it,
        // unless the sounds are disabled too.
        if (!item->disableCharacterDialogSounds) PlaySound(character->dialogSound);
    } else {
        Log::Error("TutorialStepOverlay.UpdateUI: item.character is null");
    }

    characterObject->SetActive(!item->disableCharacterDialog);
    if (item->disableCharacterDialog) return;
    itemTitle->SetText(item->title);
    itemDescription->SetText(item->description);
    itemDescription->Object().Get<TextWriteInEffect>()->StartEffect(item->description);
}

// A target that has been switched off counts as none, which makes FollowTarget search again.
SceneObject* TutorialStepOverlay::ClickableObject() const {
    return clickableObject && clickableObject->IsActive() ? clickableObject.Get() : nullptr;
}

/// A target may come late, or be replaced, so it is looked for again whenever there is none.
void TutorialStepOverlay::FollowTarget() {
    if (!ClickableObject()) {
        SetClickableObject();
        SetBlockTapsLayer();
    }
    if (clickableObject) ScrollIntoView(*clickableObject);
    blockTapsLayer->UpdatePassObject();
    UpdateVerticalAlign();
}

/// What a step waits for is not pressed: that is the next step's business.
SceneObject* TutorialStepOverlay::FindPointedObject() const {
    return _waitingForSpawn ? FindShown(&SceneObject::tag, item->clickableTargetTag) : FindFocusObject(*item);
}

void TutorialStepOverlay::SetClickableObject() {
    clickableObject = FindPointedObject();
}

void TutorialStepOverlay::SetBlockTapsLayer() {
    // OnProceedPressed takes an active layer to mean that a tap will press the target.
    const bool blocks = clickableObject && !item->showOnly;
    blockTapsLayer->Object().SetActive(blocks);
    if (blocks) blockTapsLayer->SetPassObject(*clickableObject);
}

void TutorialStepOverlay::UpdateVerticalAlign() {
    using enum QuestData::ForcedPosition;
    const Vec2 pointedPos = handPointer->SetTarget(clickableObject);
    // Unless the step forces a side, the panel keeps away from the target: one above the overlay's
    // centre puts it below, and the other way round.
    const bool below =
        item->forcedPosition == NONE ? pointedPos.y > Object().ScreenPosition().y : item->forcedPosition == BOTTOM;

    // A tall screen has room to spare, which the panel's half gives up to a target that reaches into it. A step
    // that says where the panel goes gets the whole half.
    float share = HALF;
    if (clickableObject && item->forcedPosition == NONE) {
        const float height = Screen::Size().y;
        const Rect target = clickableObject->ScreenRect();
        const float clearHeight = below ? target.min.y : height - target.max.y;
        // Say the screen is 2400 high and the design height 1920: the panel then gets between 960
        // and 1200. Below a target whose lower edge is at 1000 it gets 1000, a share of about
        // 0.42. With the edge at 700 it still gets 960, and so overlaps the target.
        share = Clamp(clearHeight, HALF * Screen::DESIGN_SIZE.y, HALF * height) / height;
    }
    verticalAlign->anchorMin.y = below ? 0 : 1 - share;
    verticalAlign->anchorMax.y = below ? share : 1;
}

Routine TutorialStepOverlay::ShowTapsAreaWithDelay(float delay) {
    co_await RealSeconds(delay);
    tapArea->SetActive(true);
    FollowTarget();
}

Routine TutorialStepOverlay::Poll() {
    while (true) {
        // FollowTarget reads the item without a check, so it must not be reached while there is
        // none.
        if (!item) {
            co_await Seconds(IDLE_POLL_SECONDS);
            continue;
        }
        FollowTarget();
        if (_waitingForSpawn && HasAwaitedObjectSpawned()) OnWaitComplete();
        co_await Seconds(POLL_SECONDS);
    }
}

bool TutorialStepOverlay::HasAwaitedObjectSpawned() const {
    // Unlike in FindFocusObject there is no fallback: if the step gives a name, an object that has
    // only the tag does not end the wait.
    return item->focusObjectName.empty() ? FindShown(&SceneObject::tag, item->focusObjectTag)
                                         : FindShown(&SceneObject::name, item->focusObjectName);
}

void TutorialStepOverlay::OnWaitComplete() {
    // Cleared first, so that a step which is set during OnStepComplete keeps its own flag.
    _waitingForSpawn = false;
    if (item) QuestManager::Instance()->OnStepComplete(*item);
}

void TutorialStepOverlay::OnProceedPressed() {
    // The forwarded tap may start another line, which hides the overlay.
    const QuestData* step = item;
    const bool waiting = _waitingForSpawn;
    // The target would ignore the press, as it does for a moment after a hen has hatched.
    const bool pressesTarget =
        blockTapsLayer->Object().IsActive() || (step && step->showOnly && ClickableObject() && FindClickTarget());
    // During the cooldown a tap that would press the target is dropped whole, so the step is not
    // completed without its press. A waiting step is not held up here, as its taps do not complete
    // it.
    if (!waiting && pressesTarget && Game::Controller().UiTabsOnCooldown()) return;
    EmulateClick();
    if (step && !waiting) QuestManager::Instance()->OnStepComplete(*step);
}

void TutorialStepOverlay::PointerEnterEvent() {
    // A swipe presses the target without completing the step.
    if (item && item->allowSwiping) EmulateClick();
}

void TutorialStepOverlay::PointerDownEvent() {
    if (item && item->allowHoldingTap) EmulateDownTap(true);
}

void TutorialStepOverlay::PointerUpEvent() {
    if (item && item->allowHoldingTap) EmulateDownTap(false);
}

SceneObject* TutorialStepOverlay::FindClickTarget() const {
    if (!item) {
        Log::Error("TutorialStepOverlay.FindClickTarget: item is null");
        return nullptr;
    }
    // Looked up afresh instead of taken from clickableObject, which may date from the last poll.
    SceneObject* candidate = FindPointedObject();
    if (!candidate) {
        Log::Info("tut: tap anywhere allowed here?");
        return nullptr;
    }
    SceneObject& handler = TouchHandlerOf(*candidate);
    // A step that only shows its target never presses it for the player, but lets a finger that lands on it through.
    if (item->showOnly && !handler.ScreenRect().Contains(Input::LastPointerPosition())) return nullptr;
    return &handler;
}

void TutorialStepOverlay::EmulateClick() {
    // A tap restarts the timers that the step paused even if it finds no target.
    ResumeTimers();
    SceneObject* target = FindClickTarget();
    if (!target) return;
    // An object with an EventTrigger and no Button is given ENTER and EXIT, as if a finger passed
    // over it; the others get a CLICK.
    if (target->Get<EventTrigger>() && !target->Get<Button>()) {
        EmulatePointer(*target, PointerAction::ENTER);
        EmulatePointer(*target, PointerAction::EXIT);
    } else {
        EmulatePointer(*target, PointerAction::CLICK);
    }
}

void TutorialStepOverlay::EmulateDownTap(bool tapStarted) {
    // Whatever was held is let go first, so at most one object is held, and lifting the finger
    // needs nothing more.
    ReleaseHeldObject();
    if (!tapStarted) return;
    ResumeTimers();
    SceneObject* target = FindClickTarget();
    // Only an object with an EventTrigger can be held.
    if (!target || !target->Get<EventTrigger>()) return;
    _heldObject = target;
    EmulatePointer(*target, PointerAction::ENTER);
}

void TutorialStepOverlay::ReleaseHeldObject() {
    // The handle is emptied before the event goes out, so a nested or repeated call sends no
    // second EXIT.
    if (SceneObject* held = std::exchange(_heldObject, nullptr)) EmulatePointer(*held, PointerAction::EXIT);
}

void TutorialStepOverlay::ResumeTimers() const {
    if (item && item->pauseTimersUntilFirstTap) GameController::PauseTimers(false);
}

}  // namespace henvale
