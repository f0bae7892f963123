/*
 * Assembles the play screen: room backgrounds, nest grids, the locked room overlay, the SELL
 * button and the special items. Both entry points go through BuildPlayScreen, which creates the
 * PlayView first and then hands it references to the parts it works with. AddPlayScreen also lays
 * down the backgrounds and scenery, as siblings of the view. BuildPlayView makes the view alone
 * and searches the running scene for the HUD and the egg pool, so these have to be there before it
 * runs.
 */
#include "templates/play/PlayScreen.h"

#include "core/data/AudioLibrary.h"
#include "core/records/Room.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/nest/NestTags.h"
#include "farm/nest/SlotGrid.h"
#include "farm/play/PlayView.h"
#include "farm/play/SellAllButtonBehaviour.h"
#include "farm/play/SwipeManager.h"
#include "farm/rooms/RoomBackgroundsContainer.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Scene.h"
#include "templates/kit/Kit.h"
#include "templates/nest/NestTemplates.h"
#include "templates/play/Scenery.h"
#include "templates/specials/SpecialTemplates.h"
#include "ui/hud/BottomContent.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/hud/FrameRateCounter.h"
#include "ui/hud/LeftContent.h"
#include "ui/hud/TooltipBehaviour.h"

namespace henvale {

namespace {

constexpr Vec2 SELL_SIZE{360, 100};
constexpr float SELL_Y = -476;
/// On the floor's left, below the offers of the left column and clear of SELL and the tab bar, glow and all.
constexpr Vec2 SPECIAL_EGG_AT{-294, -345};
// Shares a parent with SELL, so their offsets compare directly: this item starts at x 230 and SELL
// ends at 180, which leaves 50 units between them.
constexpr Vec2 ROOM_SPECIAL_AT{290, -464};
constexpr Vec2 ROOM_SPECIAL_SIZE{120, 124};

// Each room index needs two sprites, "backgrounds/room_N" and "backgrounds/room_N_front", so
// raising the room count calls for new art as well.
void AddBackgrounds(SceneObject& screen) {
    SceneObject& backgrounds = screen.AddChild("RoomBackgrounds");
    backgrounds.SetSortingLayer(Layers::BACKGROUND);
    backgrounds.Add<RoomBackgroundsContainer>();
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        const std::string number = std::to_string(room);
        SceneObject& background =
            kit::Picture(backgrounds, {.name = "Background" + number, .art = "backgrounds/room_" + number}).Object();
        // Room 0 is the one on show at the start; the others exist but stay hidden.
        background.SetActive(room == 0);
        // The props at the front of the floor would be cut off by the bottom of a short screen once the tabs hide.
        SceneObject& front = background.AddChild("Front").Stretch();
        // The layout added here toggles child 0 of the holder, so "Props" has to remain the only
        // child of "Front". The holder itself stays active, which lets the props come back when
        // the window grows.
        ShowWhenTall(front);
        kit::Picture(front, {.name = "Props", .art = "backgrounds/room_" + number + "_front"});
    }
}

// Grids are appended in room order, so the position in `slotGrids` is the room's number.
void AddSlotGrids(PlayView& view) {
    SceneObject& grids = view.Object().AddChild("SlotGrids");
    grids.SetSortingLayer(Layers::NESTS);
    for (int room = 0; room < Room::ROOM_COUNT; ++room) {
        view.slotGrids.emplace_back(BuildSlotGrid(grids.AddChild("SlotGrid" + std::to_string(room)), room));
    }
    // Has to follow the loop: it takes the first slot of the first room, and front() on an empty
    // list is undefined.
    view.slotGrids.front()->slotContainers.front()->tag = NestTags::TUTORIAL_SLOT;
    view.nestTemplate = NestTemplate();
    view.nestSprites = NestSprites();
    view.nestLevelUpParticlePrefab = NestLevelUpParticles();
}

// Returns the inner button, not the "Sell" holder around it. The behaviour and the animator sit on
// the holder, so they are not switched off with the object that the view receives.
SceneObject& AddSellButton(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Sell").Place({0, SELL_Y}, SELL_SIZE);
    auto& sell = object.Add<SellAllButtonBehaviour>();
    // While "Pulse" is on, the holder swings between its own size and 1.035 times that, about 12
    // units wider at the peak. Button and value grow together, being its children.
    sell.animator =
        object.Add<Animator>(FlagGraph("Pulse", {.on = Clip().Loop().Scale(Clip::SELF, Keys::Swing(1, 1.035f, 1.2f))}),
                             Animator::Posing::COSMETIC);

    const kit::ButtonParts parts =
        kit::Button(object, {.name = "SellAllButton",
                             .label = "SELL",
                             .fontSize = 54,
                             .size = SELL_SIZE,
                             .onClick = Bind(sell, &SellAllButtonBehaviour::OnSellAllPressed)});
    // The label gives up the centre of the button to make room for the value, whose pill takes 184
    // of the 360 units and stops 12 short of the right edge.
    parts.label.Object().Place({82, 0}, {130, 70}, Anchor::LEFT);
    sell.buttonGraphic = parts.face;

    SceneObject& pill = parts.content.AddChild("Value").Pin(Anchor::RIGHT, {-12, 0}, {184, 54});
    kit::Backing(pill, "ui/pill", Color{}.WithAlpha(0.55f));
    Text& amount = kit::Label(pill, {.name = "PileValue",
                                     .text = MoneyValue().ToString(),
                                     .style = kit::Type::COUNTER.Coloured(kit::Palette::GOLD),
                                     .size = {166, 48}});
    sell.totalValueLabel = amount.Object().Add<CountingMoneyValueLabel>();
    sell.totalValueLabel->textComponent = amount;
    // One value for both directions, so the total takes as long to count down as to count up.
    sell.totalValueLabel->effectDuration = sell.totalValueLabel->countdownEffectDuration = 0.3f;
    return parts.object;
}

// The root's HUD layer is only the default for its parts: the slot grids and the locked room
// overlay set layers of their own.
PlayView& BuildPlayScreen(SceneObject& object) {
    object.Stretch();
    object.SetSortingLayer(Layers::HUD);
    object.tag = SwipeManager::PLAY_VIEW_TAG;
    auto& view = object.Add<PlayView>();
    object.Add<SwipeManager>();
    view.superTapSound = Sound("superTap");
    view.eggToOmelettesClip = Sound("omelette");
    view.sellSound = Sound("sell");
    view.roomUnlockedMusic = Music("roomUnlocked");
    AddSlotGrids(view);
    AddLockedRoom(view);

    SceneObject& bottom = object.AddChild("BottomContent");
    bottom.Add<BottomContent>();
    view.collectPileButtonObject = AddSellButton(bottom);

    BuildRoomSpecials(bottom.AddChild("RoomSpecials").Place(ROOM_SPECIAL_AT, ROOM_SPECIAL_SIZE));

    view.specialEgg = BuildSpecialEgg(object.AddChild("SpecialEgg").Place(SPECIAL_EGG_AT, kit::SIDE_ITEM_SIZE));
    return view;
}

}  // namespace

// The backgrounds and scenery stay outside the view's object, so replacing the view does not touch
// them. BuildPlayView does not create them either.
PlayView& AddPlayScreen(SceneObject& screen) {
    AddBackgrounds(screen);
    AddScenery(screen);
    SceneObject& object = screen.AddChild("PlayView");
    BuildPlayScreen(object);
    return *object.Get<PlayView>();
}

void BuildPlayView(SceneObject& root) {
    PlayView& view = BuildPlayScreen(root);
    const SceneObject& scene = Scene::Root();
    // Inactive objects are searched too, since a part of the HUD may be hidden at the moment the
    // view is rebuilt.
    view.leftContent = scene.GetInChildren<LeftContent>(Include::INACTIVE);
    view.tooltip = scene.GetInChildren<TooltipBehaviour>(Include::INACTIVE);
    // The counter is optional: without one the view's field keeps its initial value.
    if (const auto* counter = scene.GetInChildren<FrameRateCounter>(Include::INACTIVE)) {
        view.frameRateCounter = counter->Object();
    }
    // The tag is the one that AddEggPool puts on its pool. If no object carries it, `eggPool` is
    // left as it was.
    if (SceneObject* pool = Scene::FindWithTag(PhysEggBehaviour::POOL_TAG)) view.eggPool = pool->Get<ObjectPool>();
}

}  // namespace henvale
