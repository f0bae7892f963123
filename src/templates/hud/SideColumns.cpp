/*
 * Builds the two columns at the sides of the HUD, each hanging from its own top corner with a fade
 * group and a slide animation. AddColumn makes the shared frame and adds the panel's behaviour;
 * the two public functions then fill it and store handles to the items in that behaviour. The left
 * column leaves placing to a layout, while the right one places its two children by hand.
 */
#include "templates/hud/Hud.h"

#include "platform/animation/Animator.h"
#include "platform/controls/LineLayout.h"
#include "platform/scene/CanvasGroup.h"
#include "templates/kit/Kit.h"
#include "templates/rewards/WheelTemplates.h"
#include "templates/shop/ShopTemplates.h"
#include "templates/specials/SpecialTemplates.h"
#include "templates/tasks/TaskTemplates.h"
#include "ui/hud/LeftContent.h"
#include "ui/hud/RightContent.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

namespace {

/// The columns hang below the room controls, so that a tall screen gives its extra height to the room between them
/// and the props on the floor.
constexpr float COLUMN_TOP = 300;
constexpr float COLUMN_HEIGHT = 610;
constexpr float ITEM_GAP = 4;
constexpr Vec2 ABILITIES_SIZE{96, 616};

template <class Panel>
Panel& AddColumn(SceneObject& screen, const char* name, Vec2 side) {
    // Points away from the screen: -1 on the left and 1 on the right, so the slide offset is one
    // column width past the column's own edge.
    const float outwards = side == Anchor::LEFT ? -1 : 1;
    const float width = kit::Zone::SIDE_COLUMN;
    const Vec2 corner = side == Anchor::LEFT ? Anchor::TOP_LEFT : Anchor::TOP_RIGHT;
    SceneObject& object = screen.AddChild(name).Pin(corner, {0, -COLUMN_TOP}, {width, COLUMN_HEIGHT});
    object.SetSortingLayer(Layers::HUD);
    auto& panel = object.Add<Panel>();
    panel.canvasGroup = object.Add<CanvasGroup>();
    panel.animator = object.Add<Animator>(SlideGraph({outwards * width, 0}, true));
    return panel;
}

}  // namespace

LeftContent& AddLeftContent(SceneObject& screen) {
    auto& content = AddColumn<LeftContent>(screen, "LeftContent", Anchor::LEFT);
    SceneObject& column = content.Object();
    column.Add<VerticalLayout>(LineLayoutSettings{.spacing = ITEM_GAP, .align = Anchor::TOP});

    // The offers come first and take no room while they are off; the two that come and go keep their places below.
    content.starterPackListItem = kit::Box(column, "StarterPackItem", kit::SIDE_ITEM_SIZE);
    BuildStarterPackItem(*content.starterPackListItem);
    BuildEggCookerItem(column.AddChild("EggCookerItem"));
    BuildIAPOfferItem(column.AddChild("DoubleCashItem"));

    content.timedGiftListItem = kit::Box(column, "TimedGiftItem", kit::SIDE_ITEM_SIZE);
    BuildTimedGiftItem(*content.timedGiftListItem);

    BuildLeftMenuSpinWheelItem(kit::Box(column, "SpinWheelItem", kit::SIDE_ITEM_SIZE));

    // Runs after the builders above, since it collects the timers they have made; an item added
    // below this loop would be missed. Inactive objects count too, as an offer may be off at this
    // moment.
    for (GenericTimerPanel* timer : column.GetAllInChildren<GenericTimerPanel>(Include::INACTIVE)) {
        content.leftMenuTimers.emplace_back(timer);
    }
    return content;
}

void AddRightContent(SceneObject& screen) {
    auto& content = AddColumn<RightContent>(screen, "RightContent", Anchor::RIGHT);
    SceneObject& column = content.Object();

    content.dailyQuestItem = column.AddChild("DailyQuestItem").Pin(Anchor::TOP, {}, kit::SIDE_ITEM_SIZE);
    BuildDailyQuestItem(*content.dailyQuestItem);

    // No layout runs in this column, so the offset has to skip the quest item's height and one gap
    // itself. It changes with SIDE_ITEM_SIZE, but not with whether the quest item is showing.
    BuildAbilityColumn(
        column.AddChild("Abilities").Pin(Anchor::TOP, {0, -kit::SIDE_ITEM_SIZE.y - ITEM_GAP}, ABILITIES_SIZE));
}

}  // namespace henvale
