/*
 * Builds the overlay that covers a room not yet bought: dimmer, boards, chains, padlock and a card
 * with two buy buttons. AddLockedRoom creates it once under the play view and leaves it inactive,
 * and AddOffer fills in the card. Whatever differs between rooms is left blank here and kept as a
 * reference in PlayView, whose methods the buttons call. The burst for the purchase is prepared
 * here too, from the same art.
 */
#include "templates/play/PlayScreen.h"

#include "farm/play/PlayView.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

/// The middle of the shelves.
constexpr float SHELVES_Y = 20;
// The two buy buttons sit side by side in this width. At x -110 and 110, each 216 wide, they reach
// from -218 to 218, which leaves 4 units between them and 44 to each side of the card.
constexpr Vec2 CARD_SIZE{524, 356};
constexpr Vec2 BUY_BUTTON_SIZE{216, 96};

// `y` counts from the middle of the shelves, so 230 ends up at 250 in the overlay.
void AddTilted(SceneObject& overlay, const char* name, const char* art, float y, float degrees) {
    kit::Picture(overlay, {.name = name, .art = art, .at = {0, SHELVES_Y + y}}).Object().rotation = degrees;
}

/// What barred the room, thrown off as it is bought.
ParticleSettings Debris(const char* art, int count, float size) {
    // Pieces fly up within 35 degrees of vertical and gravity soon wins: at 1000 units a second
    // one peaks after about 0.28 s, some 139 units up. It stays opaque for 70% of its life, about
    // 0.77 s, and then fades while falling.
    return {.sprites = {art},
            .burst = count,
            .duration = 0.05f,
            .area = {120, 300},
            .lifetime = 1.1f,
            .speed = {750, 1000},
            .direction = {55, 125},
            .size = size,
            .rotation = {-25, 25},
            .spin = {-260, 260},
            .gravity = 3600,
            .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// Sets no price. The caller has to keep the returned label, or nothing could write the price into
// it.
kit::ButtonParts AddBuyButton(SceneObject& card, const char* name, kit::Tone tone, float x, kit::Action onClick) {
    return kit::PriceButton(card, {.name = name,
                                   .tone = tone,
                                   .size = BUY_BUTTON_SIZE,
                                   .at = {x, 100},
                                   .anchor = Anchor::BOTTOM,
                                   .onClick = std::move(onClick)});
}

void AddOffer(PlayView& view, SceneObject& overlay) {
    SceneObject& card = overlay.AddChild("LockedRoomInfo").Place({0, SHELVES_Y - 152}, CARD_SIZE);
    kit::Backing(card, "ui/panel");
    kit::PopIn(card);
    view.lockedRoomInfoContainer = card;

    // Icon and title get no art or text here, because one overlay serves whichever room is locked.
    view.lockedRoomIcon =
        kit::Picture(card, {.name = "LockedRoomIcon", .size = {96, 96}, .at = {100, -92}, .anchor = Anchor::TOP_LEFT});
    view.lockedRoomTitle = kit::Label(card, {.name = "LockedRoomTitle",
                                             .style = kit::Type::HEADING.Sized(44),
                                             .align = Anchor::LEFT,
                                             .size = {310, 54},
                                             .at = {58, -72},
                                             .anchor = Anchor::TOP});
    // Unlike the title this text is fixed, so it has to hold for every room that the overlay is
    // shown for.
    kit::Label(card, {.text = "Nine more nests to fill!",
                      .style = kit::Type::NOTE,
                      .align = Anchor::LEFT,
                      .size = {310, 32},
                      .at = {58, -116},
                      .anchor = Anchor::TOP});
    kit::Label(card, {.name = "Offer", .text = "Unlock it with coins or with cash", .size = {430, 38}, .at = {0, 4}});

    const kit::ButtonParts soft =
        AddBuyButton(card, "BuyRoomSoftButton", kit::Tone::GREEN, -110, Bind(view, &PlayView::OnBuyRoomSoftPressed));
    view.buyRoomButtonSoft = soft.button;
    view.roomPriceLabelSoft = soft.label;
    const kit::ButtonParts hard =
        AddBuyButton(card, "BuyRoomHardButton", kit::Tone::ORANGE, 110, Bind(view, &PlayView::OnBuyRoomHardPressed));
    view.buyRoomButtonHard = hard.button;
    view.roomPriceLabelHard = hard.label;
}

}  // namespace

void AddLockedRoom(PlayView& view) {
    SceneObject& overlay = view.Object().AddChild("LockedRoomOverlay").Stretch();
    overlay.SetSortingLayer(Layers::FOREGROUND_TOP);
    // Stretched over the whole view and touchable, the dimmer takes the taps meant for what lies
    // beneath it.
    overlay.Add<Image>(Sprite(), kit::Palette::DIMMER.WithAlpha(0.55f)).touchable = true;
    overlay.SetActive(false);
    view.lockedRoomOverlay = overlay;

    AddTilted(overlay, "Board", "rooms/board", 230, 4);
    AddTilted(overlay, "Board", "rooms/board", -250, -3);
    // Equal and opposite angles at the same spot make the chains cross at y 130. The padlock hangs
    // 12 units above the crossing, at 142, so move the three together.
    AddTilted(overlay, "Chain", "rooms/chain", 110, 28);
    AddTilted(overlay, "Chain", "rooms/chain", 110, -28);
    kit::Wiggle(
        kit::Picture(overlay,
                     {.name = "Padlock", .art = "rooms/padlock", .size = {154, 189}, .at = {0, SHELVES_Y + 122}})
            .Object(),
        4);
    AddOffer(view, overlay);

    // The debris matches the overlay: two boards, two chains and one padlock, whose size of 189 is
    // the height it is drawn at above. Change the counts and that size along with the pictures.
    view.roomUnlockedParticles =
        kit::Burst("RoomUnlocked",
                   {kit::Particles::Ring(640), Debris("rooms/board", 2, 480), Debris("rooms/chain", 2, 520),
                    Debris("rooms/padlock", 1, 189), kit::Particles::Confetti(), kit::Particles::Stars(16)},
                   Layers::FOREGROUND_TOP);
}

}  // namespace henvale
