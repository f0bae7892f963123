// The goal that a new player is shown, and the control that the hand points at for it.

#include "core/controller/Game.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "farm/play/UpgradesViewToggle.h"
#include "farm/rooms/RoomBrowser.h"
#include "platform/controls/Button.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tasks/TasksDialog.h"
#include "ui/hud/TooltipBehaviour.h"
#include "ui/hud/TopContent.h"

namespace henvale {

namespace {

constexpr std::string_view SELL_EGGS = "Reminder: sell eggs";
constexpr std::string_view BUY_CHICKENS = "Goal: buy more chickens";
constexpr std::string_view HAVE_FUN = "Goal: have fun :)";
constexpr std::string_view EARN_COINS = "Goal: earn coins";
constexpr std::string_view FIRST_STAR = "Goal: nest level 25";
constexpr std::string_view NEW_EGG = "Goal: Upgrade nest and buy new egg";
constexpr std::string_view NEW_ROOM = "Goal: new room";

/// The sell reminder is for a player with less than this, whose pile of more than a few eggs would make it up.
constexpr float POCKET_MONEY = 10;
constexpr int FEW_EGGS = 4;
constexpr int FIRST_ROOM_TO_BUY = 1;

float Balance() {
    // Rounded like the prices and pile values that most goals compare it with.
    return Game::Controller().GetSoftMoneyAmount().RoundedAmount();
}

SceneObject* UpgradesViewToggleObject() {
    const TopContent* top = TopContent::Instance();
    // Null hides the hand when it reaches `PointToolTip`, so a missing toggle leaves just the
    // text.
    return top && top->upgradesViewToggle ? &top->upgradesViewToggle->Object() : nullptr;
}

}  // namespace

void PlayView::ProcessToolTip() {
    if (_neverShowTooltip || !GameController::InstanceOrNull()) return;
    // An open overlay only hides the tooltip. The pass ends here, before any goal or the
    // retirement is looked at.
    if (TempMissionOverlay::isAnyMissionOverlayOpen) return tooltip->SetVisible(false, true);
    // Assumed afresh in each pass; `ShowGoal` and the functions it calls clear it when there is
    // nothing to show.
    _showTooltip = true;
    if (RetireToolTip()) return;

    const GameState& state = Game::State();
    // The assignment after `ShowGoal` overwrites this flag, so these milestones have to set it
    // again before every choice of a goal.
    if ((state.newEggTutorialComplete && state.reachedRoomBrowser) || state.upgradeBuyButtonTutorialComplete) {
        _noMoreEarlyGoals = true;
    }
    // False means that no nest was found or that `ShowRoomGoal` has already set the visibility
    // itself. Going on would override that.
    if (!ShowGoal()) return;
    // Takes effect in the next pass: once the room is full, the sell reminder and the chicken goal
    // are skipped there.
    _noMoreEarlyGoals = currentRoomChickenCount >= Room::SLOT_COUNT;
    tooltip->SetVisible(_showTooltip, true);
}

/// For good, once the player has bought a room and a better egg.
bool PlayView::RetireToolTip() {
    const GameState& state = Game::State();
    if (!state.newEggTutorialComplete || !state.reachedRoomBrowser || !state.upgradeBuyButtonEggPurchased) return false;
    // The room may be unlocked without the milestone having been recorded. It is then recorded
    // here, so that later calls need not ask about the room.
    if (!state.reachedFirstRoomPurchase) {
        if (!IsRoomUnlocked(FIRST_ROOM_TO_BUY)) return false;
        Game::Controller().SetProgressionMilestoneReached("reachedFirstRoomPurchase");
    }
    // `ProcessToolTip` returns at once from now on.
    _neverShowTooltip = true;
    tooltip->Disable(true);
    return true;
}

bool PlayView::ShowGoal() {
    // With something on top of the play view, its own controls are no target. Returning true still
    // lets the caller apply `_showTooltip`.
    if (!IsOnTop()) {
        PointInTasksDialog();
        return true;
    }
    const GameState& state = Game::State();
    const bool unlocked = IsCurrentRoomUnlocked();
    const bool farming = unlocked && state.startTutorialComplete;

    // The order of these branches is the priority of the goals. Selling comes before buying
    // chickens, and both come before the nest and room goals, which can hold at the same time.
    if (farming && !_noMoreEarlyGoals && NeedsSellReminder()) {
        PointToolTip(SELL_EGGS, collectPileButtonObject);
    } else if (farming && !_noMoreEarlyGoals && currentRoomChickenCount < Room::SLOT_COUNT && !_upgradesViewVisible) {
        ShowBuyChickensGoal();
    } else if (farming && state.reachedNestUpgrades && state.nestUpgradesTutorialComplete &&
               !state.newEggTutorialComplete) {
        // A missing nest must end the pass here, because `ShowNestGoal` uses the nest without a
        // check.
        ItemSlotBehaviour* nest = FindHighestLevelNest();
        if (!nest) return false;
        ShowNestGoal(FIRST_STAR, {nest, nest->NextStarLevelPrice()});
    } else if (unlocked && state.reachedUpgradeBuyButton && state.upgradeBuyButtonTutorialComplete &&
               !state.upgradeBuyButtonEggPurchased) {
        const NestGoal goal = FindCheapestNestToUpgradeWithGivenRoomIndex(CurrentRoom()->roomIndex, true);
        if (!goal.nest) return false;
        ShowNestGoal(NEW_EGG, goal);
    } else if (state.reachedRoomBrowser && !state.reachedFirstRoomPurchase && RoomBrowser::Instance()) {
        return ShowRoomGoal();
    } else {
        _showTooltip = false;
    }
    return true;
}

/// Without a target the hand is hidden.
void PlayView::PointToolTip(std::string_view text, SceneObject* target) {
    tooltip->SetText(text);
    // Without a new target the old one stays set, and only the hand disappears.
    if (target) tooltip->SetTarget(target);
    tooltip->HideHandPointer(!target);
}

bool PlayView::NeedsSellReminder() const {
    // With a balance of 4 and five eggs worth 6 together, the reminder appears, as 4 + 6 reaches
    // 10. Four eggs are too few whatever their worth, and a balance of 10 needs no reminder.
    return Balance() < POCKET_MONEY && Count(*physEggs) > FEW_EGGS &&
           Balance() + CalculateCurrentEggPileValue().RoundedAmount() >= POCKET_MONEY;
}

void PlayView::ShowBuyChickensGoal() {
    // The first chicken's base price is the measure. Below it the hand is hidden, since no
    // purchase can be pointed at.
    if (Balance() < Game::Controller().GetChickData(0)->basePrice.RoundedAmount()) {
        return PointToolTip(EARN_COINS, nullptr);
    }
    // Looked for each time, since a roast empties a nest without a word.
    SetNextEmptySlotTooltip();
    // The slot decides both arguments: without an empty one the text changes and the null target
    // hides the hand.
    PointToolTip(_nextFreeChickenSlot ? BUY_CHICKENS : HAVE_FUN, _nextFreeChickenSlot);
}

/// Leads into the upgrade view once the goal can be paid for, and out of it when the coins run out.
void PlayView::ShowNestGoal(std::string_view text, NestGoal goal) {
    if (_upgradesViewVisible) {
        // Inside the upgrade view the next single level counts, not the whole goal. If the goal
        // costs 500 and the next level 40, a balance of 100 keeps the hand on the nest, while
        // outside the view it would not yet lead in.
        const bool canBuy = Balance() >= goal.nest->NextNestLevelPrice();
        PointToolTip(canBuy ? text : EARN_COINS, canBuy ? &goal.nest->Object() : UpgradesViewToggleObject());
    } else if (Balance() >= goal.price) {
        // The next two tests go from coins in hand to coins plus pile. For a goal of 500, a
        // balance of 300 and a pile worth 200 call for a sale; with a pile worth 100 the text is
        // to earn coins.
        PointToolTip(text, UpgradesViewToggleObject());
    } else if (Balance() + CalculateCurrentEggPileValue().RoundedAmount() >= goal.price) {
        PointToolTip(SELL_EGGS, collectPileButtonObject);
    } else {
        PointToolTip(EARN_COINS, nullptr);
    }
}

bool PlayView::ShowRoomGoal() {
    constexpr auto UNDER_BROWSER = TooltipBehaviour::HeaderPosition::UnderRoomBrowser;
    // The caller has checked that the browser exists.
    const RoomBrowser& browser = *RoomBrowser::Instance();
    const int shownRoom = Game::Controller().RoomIndex();
    const auto pointAt = [this](SceneObject& target, bool mirrored) {
        tooltip->SetTarget(&target, mirrored);
        tooltip->Disable(false);
        tooltip->HideHandPointer(false);
    };

    if (CanAffordFirstRoomSoftPrice()) {
        tooltip->SetText(NEW_ROOM, UNDER_BROWSER);
        const bool beyond = shownRoom > FIRST_ROOM_TO_BUY;
        // From room 0 the hand points to the next room, in room 1 at the buy button, and from room
        // 2 or higher back, with the hand mirrored.
        const Handle<Button> way = shownRoom < FIRST_ROOM_TO_BUY ? browser.buttonNext
                                   : beyond                      ? browser.buttonPrev
                                                                 : buyRoomButtonSoft;
        pointAt(way->Object(), beyond);
        return true;
    }
    // Reached only when the coins alone do not suffice, so the missing part has to come from the
    // pile.
    if (CanAffordRoomSoftPriceAfterSellingEggs(FIRST_ROOM_TO_BUY)) {
        tooltip->SetText(SELL_EGGS, UNDER_BROWSER);
        pointAt(*collectPileButtonObject, false);
        return true;
    }

    // Nothing to say, but the hand leads back to the barn.
    if (shownRoom == 0) {
        tooltip->HideHandPointer(true);
    } else {
        pointAt(browser.buttonPrev->Object(), true);
    }
    // The tooltip stays visible for the hand while its text is hidden. Returning false keeps
    // `ProcessToolTip` from setting the visibility again.
    tooltip->SetVisible(true, false);
    tooltip->HideTooltipText(true);
    return false;
}

void PlayView::PointInTasksDialog() {
    // Under any other view that covers the farm the tooltip is hidden. In the dialog, a task ready
    // to collect comes before the exit button.
    _showTooltip = TasksDialog::IsOnTop();
    if (!_showTooltip) return;
    SceneObject* target = Scene::FindWithTag("TaskReadyToCollect");
    if (!target) target = Scene::FindWithTag("TasksExitButton");
    if (target) tooltip->SetTarget(target, true);
    tooltip->HideHandPointer(false);
}

}  // namespace henvale
