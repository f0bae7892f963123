/*
 * Puts together the tasks dialog, its rows, the daily gift's row and the managers behind them. The
 * dialog is given BuildTaskRow as a named builder, so building the dialog does not build a row.
 * Both kinds of row start from the shared card and collect button and then add their own parts: a
 * progress bar and a hint for tasks, a streak of stars and a countdown for the gift.
 */
#include "templates/tasks/TaskTemplates.h"

#include <algorithm>

#include "core/records/TaskSaveData.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/daily/TaskListDailyGiftBehavior.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tasks/TasksDialog.h"
#include "templates/tasks/TaskRow.h"

namespace henvale {

namespace {

constexpr float LOWEST_ROW = 120;
constexpr float TALLEST_ROW = 166;

/// A tag that pops up over the row's title for a moment.
Animator& AddNotDoneHint(const kit::ListRowParts& card) {
    SceneObject& hint = card.slot.AddChild("NotDoneHint").Place({-186, 22});
    kit::Badge(hint,
               {.name = "Bubble", .text = "Not finished yet!", .tone = kit::Tone::ORANGE, .tilt = 4, .size = {220, 48}})
        .label.fontSize = 26;
    // The bubble grows within 0.25 seconds, stays until 1.6 and has shrunk away at 1.75; the
    // second clip keeps it inactive outside the Show animation.
    static const auto graph =
        TriggerGraph("Show",
                     Clip()
                         .Active("Bubble", 1)
                         .Scale("Bubble", {{0, 0}, {0.25f, 1, Ease::OUT_BACK}, {1.6f, 1}, {1.75f, 0, Ease::IN}}),
                     Clip().Active("Bubble", 0));
    auto& animator = hint.Add<Animator>(graph);
    hint.SetActive(false);
    return animator;
}

/// The rows share out what a tall screen adds, so that a full list fills the dialog.
float TaskRowHeight() {
    constexpr float MOST_ROWS = 7;
    // With 140 spare units each row gets 120 + 20 = 140. From 322 units on the cap of 166 holds,
    // and with none the row stays at 120.
    return Clamp(LOWEST_ROW + kit::SpareHeight() / MOST_ROWS, LOWEST_ROW, TALLEST_ROW);
}

void BuildTaskRow(SceneObject& root) {
    auto& row = root.Add<TaskListItemBehavior>();
    const float height = TaskRowHeight();
    // The icon tile leaves 28 units of the height free until it reaches its limit: 92 at height
    // 120, and 112 from height 140 upwards.
    const kit::ListRowParts card = DressTaskRow(row, {.tone = kit::Tone::TEAL,
                                                      .height = height,
                                                      .tileSize = std::min(height - 28, 112.0f),
                                                      .slotWidth = 150,
                                                      .footerHeight = 36});
    kit::CentreWords(card, 90 + (height - LOWEST_ROW) / 4);
    AddProgressBar(row, card);
    row.taskRewardLabel =
        AddCollectButton(row, card, {.name = "CollectButton", .secondLine = "Collect", .size = {146, 96}, .sound = ""})
            .label;
    row.collectRewardInfoAnim = AddNotDoneHint(card);
    row.completeTaskSound = Sound("taskComplete");
    row.notCompleteSound = Sound("notComplete");
    // The row itself calls the same handler as its collect button, so a tap beside the button
    // counts as well.
    kit::Pressable(root, Bind(row, &TaskListItemBehavior::OnTaskPressed), &card.tile.object, "");
}

void AddStreak(TaskListDailyGiftBehavior& row, SceneObject& footer) {
    constexpr float STAR_SIZE = 38;
    SceneObject& streak =
        kit::Row(footer, {.name = "Streak", .spacing = 0, .align = Anchor::LEFT, .size = {1, STAR_SIZE}}).Stretch();
    // Days count from 1, so the star of day n is dailyStars[n - 1]. The last day of the cycle gets
    // a star of 47.5 units instead of 38.
    for (int day = 1; day <= TaskSaveData::DAILY_GIFT_CYCLE_DAYS; ++day) {
        const float size = day == TaskSaveData::DAILY_GIFT_CYCLE_DAYS ? STAR_SIZE * 1.25f : STAR_SIZE;
        row.dailyStars.emplace_back(
            kit::Picture(streak, {.name = "Day" + std::to_string(day), .art = "ui/star", .size = Vec2::All(size)}));
    }
    row.starDoneColor = Color::Hex(0xFFD52E);
    row.starNotDoneColor = Color::Hex(0xB5A08A);
}

}  // namespace

void AddTaskManagers(SceneObject& controller) {
    controller.Add<TaskManager>();
    auto& quests = controller.Add<DailyQuestManager>();
    quests.dailyQuestComplete = Sound("dailyQuestComplete");
    quests.dailyQuestTaskComplete = Sound("dailyQuestTaskComplete");
}

void BuildTasksDialog(SceneObject& root) {
    auto& dialog = root.Add<TasksDialog>();
    const kit::DialogParts frame =
        kit::DialogFrame(root, {.title = "Tasks", .form = kit::DialogForm::TAB, .onClose = TasksDialog::Hide});
    frame.closeButton->tag = "TasksExitButton";
    kit::Label(frame.body, {.text = "Lend a hand around the farm and earn cash.", .style = kit::Type::NOTE});
    // Rows go into the scrolling content, not into the frame around it, or they would not scroll.
    dialog.listItemContainer = kit::ScrollList(frame.body, {.spacing = 2}).content;
    dialog.listItemPrefab = {"TaskRow", BuildTaskRow};
}

void BuildDailyGiftRow(SceneObject& root) {
    auto& row = root.Add<TaskListDailyGiftBehavior>();
    const kit::ListRowParts card =
        DressTaskRow(row, {.text = "Cash on day seven!", .tone = kit::Tone::PINK, .footerHeight = 38});
    AddStreak(row, card.footer);
    row.dailyGiftNormal = Sprite("products/gift_closed");
    row.dailyGiftSpecial = Sprite("products/gift_big");

    const kit::ButtonParts claim = AddCollectButton(row, card, {.name = "DailyGiftButton", .label = "Claim!"});
    // The claim label and the Waiting panel lie on the same button face, so they would overlap if
    // both were visible.
    row.donePanel = claim.label.Object();
    SceneObject& waiting = claim.content.AddChild("Waiting").Stretch();
    row.timerCaption =
        kit::Label(waiting, {.text = "Next gift in", .style = kit::Type::TAG, .size = {156, 26}, .at = {0, 18}})
            .Object();
    // Centred at 0 with height 40, the sign reaches from -20 to 20, across both the caption (5 to
    // 31) and the timer (-33 to 7), so it can only take their place, not join them.
    row.claimedSign =
        kit::Label(waiting, {.text = "Claimed!", .style = kit::Type::COUNTER.Sized(30), .size = {156, 40}}).Object();
    row.timerText = kit::Label(
        waiting, {.name = "Timer", .style = kit::Type::COUNTER.Sized(30), .size = {156, 40}, .at = {0, -13}});
    row.notDoneYetPanel = waiting;
}

}  // namespace henvale
