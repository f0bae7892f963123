/*
 * Builds the daily-quest side button with its small progress bars, and the dialog that lists the
 * quests as full rows. Both builders create the objects and hand them to a behaviour, which gets
 * its counters, panels and bars already laid out. The dialog's rows are not created during the
 * build: the dialog receives a named row builder instead. Those rows share their card and footer
 * bar with the other task rows.
 */
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/daily/QuestTaskListItemBehavior.h"
#include "progression/daily/QuestTaskProgressItemBehavior.h"
#include "templates/tasks/TaskRow.h"
#include "templates/tasks/TaskTemplates.h"

namespace henvale {

namespace {

// Three bars of height 22 with two gaps of 1 take 68 units, which fits the 70-unit column that
// BuildDailyQuestItem makes for them.
constexpr int QUEST_BARS = 3;

QuestTaskProgressItemBehavior& AddQuestBar(SceneObject& column) {
    SceneObject& object = kit::Box(column, "QuestBar", {78, 22});
    auto& item = object.Add<QuestTaskProgressItemBehavior>();
    item.backgroundImage = kit::Backing(object, "ui/rounded");
    item.backgroundImage->sliceScale = 0.4f;
    // Zero alpha hides the backing in the normal state, so only a completed quest shows the green
    // plate.
    item.normalColor = kit::Palette::WHITE.WithAlpha(0);
    item.completeColor = kit::ShadesOf(kit::Tone::GREEN).light;
    item.progressSlider = kit::ProgressBar(object, {.size = {52, 15}, .at = {11, 0}}).slider;
    item.progressSlider->maxValue = QuestTaskProgressItemBehavior::FULL;
    // The icon takes the left 24 units of the 78-unit box, and the bar, 52 wide and shifted by 11,
    // begins exactly there: 39 + 11 - 26 = 24.
    item.taskImage = kit::Picture(object, {.name = "Icon", .size = {24, 24}, .at = {12, 0}, .anchor = Anchor::LEFT});
    return item;
}

// The checkbox stands where other rows have the button from AddCollectButton, so this builder
// fills collectButton and collectButtonImage itself.
void BuildQuestTaskRow(SceneObject& root) {
    auto& row = root.Add<QuestTaskListItemBehavior>();
    const kit::ListRowParts card = DressTaskRow(
        row, {.tone = kit::Tone::BLUE, .height = 120, .tileSize = 92, .slotWidth = 76, .footerHeight = 36});
    AddProgressBar(row, card);

    Image& box = kit::Picture(card.slot, {.name = "Checkbox", .art = "ui/well", .size = {64, 64}});
    kit::Picture(box.Object(), {.name = "Tick",
                                .art = "ui/tick",
                                .color = kit::ShadesOf(kit::Tone::GREEN).light,
                                .size = {72, 72},
                                .at = {4, 6}});
    // The graph is static, so it is built for the first row and shared by the later ones. It finds
    // its target by the name Tick, which must match the picture above. Scale zero hides the tick
    // until the Complete flag is set.
    static const auto graph =
        FlagGraph("Complete", {.off = Clip().Scale("Tick", 0), .seconds = 0.4f, .ease = Ease::OUT_BACK});
    box.Object().Add<Animator>(graph, Animator::Posing::COSMETIC);
    row.collectButton = box.Object().Add<Button>();
    row.collectButtonImage = box;
}

/// The boosts that quests can win, on either side of a trophy.
void AddPrizes(SceneObject& body) {
    SceneObject& showcase = kit::Showcase(body, {.art = "icons/trophy",
                                                 .tone = kit::Tone::TEAL,
                                                 .size = {kit::Space::CONTENT_WIDTH, 170},
                                                 .artSize = {130, 130}})
                                .object;
    kit::Bob(kit::Picture(showcase, {.art = "icons/boost_hatch_speed", .at = {-160, -6}}).Object(), 8, 1.9f);
    kit::Bob(kit::Picture(showcase, {.art = "icons/boost_awake_time", .at = {160, -6}}).Object(), 8, 2.5f);
}

}  // namespace

void BuildDailyQuestItem(SceneObject& root) {
    auto& item = root.Add<DailyQuestItem>();
    SceneObject& container = root.AddChild("IconContainer").Stretch();
    kit::PopIn(container);
    SceneObject& card = container.AddChild("Card").Stretch({1, 4, 1, 0});
    kit::Backing(card, "ui/button_cream").sliceScale = 0.65f;
    kit::Badge(card, {.name = "Heading", .text = "DAILY", .size = {90, 30}, .at = {0, -11}, .anchor = Anchor::TOP});
    kit::Pressable(root, DailyQuestItem::DailyQuestItemOnClick, &card);

    SceneObject& bars = kit::Column(card, {.name = "Bars", .spacing = 1, .size = {78, 70}, .at = {0, -5}});
    // Bars are appended in the order they are created, so an index in taskProgressItems is also
    // the place in the column.
    for (int i = 0; i < QUEST_BARS; ++i) item.taskProgressItems.emplace_back(AddQuestBar(bars));

    item.iconContainer = container;
    item.questProgressPanel = bars;
    item.taskCounterText =
        kit::Chip(card, {.name = "Counter", .size = {58, 28}, .at = {0, 3}, .anchor = Anchor::BOTTOM}).label;
    // Twinkles and marker hang on the root, not on the container, so the pop-in does not animate
    // them.
    item.particleObject = kit::Emitter(root, "Twinkles", kit::Particles::Twinkles(kit::SIDE_ITEM_SIZE, 0.6f)).Object();
    item.notificationMarker = kit::Marker(root, {.at = {4, -4}, .anchor = Anchor::TOP_LEFT}).object;
}

void BuildDailyQuestDialog(SceneObject& root) {
    auto& dialog = root.Add<DailyQuestDialog>();
    SceneObject& body = kit::DialogFrame(root, {.title = "Daily Quest",
                                                .tone = kit::Tone::RED,
                                                .spacing = kit::Space::GAP,
                                                .onClose = DailyQuestDialog::Hide})
                            .body;
    AddPrizes(body);
    kit::Paragraph(body, "Finish them all to win a " + kit::Emphasised("boost for every hen") + "!",
                   {.style = kit::Type::BODY.Sized(26)});
    dialog.listItemContainer = kit::Column(body, {.name = "List", .spacing = 4});
    dialog.listItemPrefab = {"QuestTaskRow", BuildQuestTaskRow};

    const kit::TagParts count = kit::Chip(body, {.name = "Count", .size = {340, 56}});
    dialog.countPanel = count.object;
    dialog.countText = count.label;
    const kit::ButtonParts collect =
        kit::Button(body, {.name = "CollectButton",
                           .label = "Collect reward",
                           .size = {400, 112},
                           .onClick = Bind(dialog, &DailyQuestDialog::CollectQuestReward)});
    kit::Throb(collect.object, 0.04f);
    dialog.completePanel = collect.object;
}

}  // namespace henvale
