/*
 * Dresses bare scene objects as the product rows and cards of the shop. A private helper lays out
 * the shared look (`DealRow` for rows, `Card` for upright cards), and the public builder then
 * stores the resulting labels, pictures and buttons in the fields of the item's behaviour, which
 * fills them with product data. Real-money products, whether row or card, are wired by
 * `AddProduct`, while the free cash items have no behaviour and call the given action straight
 * from their button. Children are added from back to front, so an overlay has to come after the
 * button that it covers.
 */
#include "templates/shop/ShopRows.h"

#include "templates/kit/Kit.h"
#include "ui/shop/IAPListItemBehaviour.h"
#include "ui/shop/PackProductListItemBehaviour.h"
#include "ui/shop/SoftProductListItemBehaviour.h"

namespace henvale {

using namespace kit;

namespace {

// Height and tile size go together: 176 - 144 leaves 32 units, the same as the hours row keeps
// with 204 and 172. Change both when resizing a row.
constexpr float DEAL_HEIGHT = 176;
constexpr float DEAL_TILE_SIZE = 144;
// Serves as both the slot's width and the button's, so a price button fills its slot exactly.
constexpr float PRICE_WIDTH = 164;
constexpr Vec2 PRICE_SIZE{PRICE_WIDTH, PRICE_BUTTON_SIZE.y};
constexpr Vec2 STICKER_SIZE{132, 36};
constexpr Vec2 ROW_STICKER_AT{86, 28};
constexpr Vec2 CARD_STICKER_AT{104, 174};
constexpr TextStyle PAYOUT = Type::HEADING.Sized(44);

/// A row whose picture floats and twinkles.
ListRowParts DealRow(SceneObject& row, ListRowOptions options) {
    // Overrides any slot width in the caller's options, because the price buttons are sized from
    // the same constant.
    options.slotWidth = PRICE_WIDTH;
    const ListRowParts parts = ListRow(row, options);
    // The picture stays a little inside its tile: 144 * 0.94 gives about 135 units, and the
    // twinkles below spread over 144 * 0.8, about 115.
    parts.tile.icon.Object().sizeDelta = Vec2::All(options.tileSize * 0.94f);
    Bob(parts.tile.icon.Object(), 4);
    Emitter(parts.tile.object, "Twinkles", Particles::Twinkles(Vec2::All(options.tileSize * 0.8f), 1.5f));
    return parts;
}

// Copies size, colour, outline and alignment only. Other settings of the text, such as wrapping,
// keep what the row gave them, which is why `BuildPackRow` turns wrapping off by itself.
void Restyle(Text& text, const TextStyle& style, Vec2 align) {
    text.fontSize = style.size;
    text.color = style.color;
    text.outlined = style.outlined;
    text.alignment = align;
}

/// Covers the row, and its button, while the store cannot be reached.
SceneObject& OfflineOverlay(SceneObject& row) {
    // Call this after the row's other children are in place, since a child added later would lie
    // above the overlay and its button could still be pressed.
    SceneObject& overlay = row.AddChild("OfflineOverlay").Stretch();
    // Being touchable, the backing takes the presses that would otherwise reach the price button
    // beneath it.
    Backing(overlay, "ui/card_locked").touchable = true;
    Picture(overlay, {.art = "icons/offline", .size = {88, 88}, .at = {86, 3}, .anchor = Anchor::LEFT});
    Label(overlay,
          {.text = "Waiting for the store...", .style = Type::NOTE.Sized(30), .size = {420, 0}, .at = {50, 3}});
    overlay.SetActive(false);
    return overlay;
}

/// The object spans the row, so that a tutorial can point at whichever row wears it. `at` is from the row's lower left.
SceneObject& Sticker(SceneObject& row, const char* name, const char* text, Tone tone, Vec2 at) {
    // The badge throbs inside a holder that keeps still, so the area that a tutorial points at
    // does not change size with the animation.
    SceneObject& holder = row.AddChild(name).Stretch();
    Throb(Badge(holder,
                {.text = text, .tone = tone, .tilt = 4, .size = STICKER_SIZE, .at = at, .anchor = Anchor::BOTTOM_LEFT})
              .object,
          0.04f);
    return holder;
}

/// What a real-money product has, as a row or as a card.
IAPListItemBehaviour& AddProduct(SceneObject& row, const ButtonParts& buy, Vec2 stickerAt) {
    // Expects a button that was built without a click action, because the action needs the
    // behaviour that is only added here. An action set earlier would be replaced.
    auto& item = row.Add<IAPListItemBehaviour>();
    buy.button.onClick = Bind(item, &IAPListItemBehaviour::OnPurchasePressed);
    item.itemPrice = buy.label;
    item.priceButtonImage = buy.face;
    // The three stickers share one spot, so showing two at once would stack them. They start
    // hidden and wait for the behaviour to pick one.
    item.mostPopularLabel = Sticker(row, "MostPopular", "POPULAR", Tone::ORANGE, stickerAt);
    item.bestValueLabel = Sticker(row, "BestValue", "BEST VALUE", Tone::BLUE, stickerAt);
    item.doubleValueLabel = Sticker(row, "DoubleValue", "DOUBLE!", Tone::RED, stickerAt);
    for (SceneObject* sticker : {item.mostPopularLabel, item.bestValueLabel, item.doubleValueLabel})
        sticker->SetActive(false);
    return item;
}

// Refers to widgets that belong to the card's scene object and owns none of them, so use it for
// wiring during the build and do not keep it beyond the card's life.
struct CardParts {
    Text& title;
    ShowcaseParts window;
    Text& amount;
    ButtonParts button;
};

// Measured from two sides: title and window hang from the top edge, amount and button stand on the
// bottom edge. A new card height therefore changes the gap between window and amount. The content
// is 184 wide in a card of 208, which leaves 12 on each side.
CardParts Card(SceneObject& card, const std::string& art, Tone tone, ButtonOptions button) {
    constexpr Vec2 WINDOW_SIZE{184, 172};
    constexpr float WIDTH = WINDOW_SIZE.x;
    card.sizeDelta = CASH_CARD_SIZE;
    Backing(card, "ui/card");
    Text& title = Label(card, {.name = "Title",
                               .style = Type::HEADING.Sized(26),
                               .size = {WIDTH, 36},
                               .at = {0, -30},
                               .anchor = Anchor::TOP});
    const ShowcaseParts window = Showcase(card, {.art = art, .tone = tone, .size = WINDOW_SIZE, .artSize = {156, 156}});
    window.object.Pin(Anchor::TOP, {0, -50}, WINDOW_SIZE);
    Text& amount =
        Label(card, {.name = "Amount", .style = PAYOUT, .size = {WIDTH, 52}, .at = {0, 130}, .anchor = Anchor::BOTTOM});
    // Size, place and anchor in the caller's options are overwritten. The free button, for
    // example, arrives with `PRICE_SIZE` but becomes 184 wide on a card.
    button.size = {WIDTH, Space::TOUCH};
    button.at = {0, 58};
    button.anchor = Anchor::BOTTOM;
    return {title, window, amount, PriceButton(card, button)};
}

// Shared by the free cash row and card, so both offer the same label, icon and colour. The size
// given here holds in the row only.
ButtonOptions FreeButton(Action onWatch) {
    return {.name = "FreeCashButton",
            .label = "Free",
            .icon = "icons/video",
            .tone = Tone::PURPLE,
            .size = PRICE_SIZE,
            .onClick = std::move(onWatch)};
}

}  // namespace

// The behaviour is added before the layout, since the button's action is bound to it. It is
// returned so that the caller can go on to set it up.
PackProductListItemBehaviour& BuildPackRow(SceneObject& row, Tone tone) {
    row.tag = "PackRow";
    auto& item = row.Add<PackProductListItemBehaviour>();
    const ListRowParts parts =
        DealRow(row, {.tone = tone, .height = DEAL_HEIGHT, .tileSize = DEAL_TILE_SIZE, .footerHeight = 38});
    // Replaces the card picture that the common row chose, which sets packs apart from the other
    // deals.
    parts.card.sprite = Sprite("ui/card_gold");
    Restyle(parts.text, PAYOUT.Sized(34), Anchor::LEFT);
    parts.text.wrap = false;
    // Unlike the stickers of `AddProduct`, this one is never hidden here, so a pack row shows it
    // from the start.
    Sticker(row, "Limited", "LIMITED", Tone::RED, ROW_STICKER_AT);
    const ButtonParts buy =
        PriceButton(parts.slot, {.name = "BuyButton",
                                 .size = PRICE_SIZE,
                                 .onClick = Bind(item, &PackProductListItemBehaviour::OnPurchasePressed)});

    item.packTitleLabel = parts.title;
    item.packPayoutsLabel = parts.text;
    // The offset is half the chip's width, 100 of 200, which puts its left edge flush with the
    // footer's. Change the two together.
    item.packValidTimeLeftLabel =
        Chip(parts.footer,
             {.name = "TimeLeft", .icon = "icons/clock", .size = {200, 36}, .at = {100, 0}, .anchor = Anchor::LEFT})
            .label;
    item.packPriceLabel = buy.label;
    item.buyButton = buy.face;
    item.packIcon = parts.tile.icon;
    item.offlineOverlay = OfflineOverlay(row);
    return item;
}

// The caller picks the description's style, so one layout serves products whose text needs a
// different weight. `AddProduct` supplies the click action that the button lacks when it is made.
IAPListItemBehaviour& BuildDealRow(SceneObject& row, Tone tone, const TextStyle& descriptionStyle) {
    const ListRowParts parts = DealRow(row, {.tone = tone, .height = DEAL_HEIGHT, .tileSize = DEAL_TILE_SIZE});
    Restyle(parts.text, descriptionStyle, Anchor::TOP_LEFT);
    CentreWords(parts, 112);
    IAPListItemBehaviour& item =
        AddProduct(row, PriceButton(parts.slot, {.name = "BuyButton", .size = PRICE_SIZE}), ROW_STICKER_AT);
    item.itemIcon = parts.tile.icon;
    item.itemTitle = parts.title;
    item.itemDescription = parts.text;
    // Goes on last, above the button and the stickers. `BuildCashCard` sets neither this field nor
    // the two flags below.
    item.offlineOverlay = OfflineOverlay(row);
    item.useSeparateOfflineOverlay = true;
    item.alwaysActivatePriceButtonGlow = true;
    return item;
}

// The reward is written into the text once, at build time. If the amount changes later, the row
// has to be built again to show it.
void BuildFreeCashRow(SceneObject& row, const MoneyValue& reward, Action onWatch) {
    const ListRowParts parts =
        DealRow(row, {.icon = "products/free_cash",
                      .title = "Free Cash",
                      .text = "Pocket " + reward.ToString() + " for every short video that you watch.",
                      .tone = Tone::PURPLE});
    PriceButton(parts.slot, FreeButton(std::move(onWatch)));
}

void BuildHoursRow(SceneObject& row) {
    auto& item = row.Add<SoftProductListItemBehaviour>();
    const ListRowParts parts = DealRow(
        row, {.text = "Paid out on the spot:", .tone = Tone::TEAL, .height = 204, .tileSize = 172, .footerHeight = 72});
    CentreWords(parts, 150);
    item.hoursLabel = parts.title;
    item.itemIcon = parts.tile.icon;
    // The pill is 64 high in a footer of 72, and its offset of 122 is half of 244, so it starts at
    // the footer's left edge.
    item.rewardLabel = AmountPill(parts.footer, {.size = {244, 64}, .at = {122, 0}, .anchor = Anchor::LEFT}).label;
    const ButtonParts buy =
        PriceButton(parts.slot, {.name = "BuyButton",
                                 .size = PRICE_SIZE,
                                 .onClick = Bind(item, &SoftProductListItemBehaviour::OnPurchasePressed)});
    item.priceLabel = buy.label;
    item.buyButtonSkin = buy.skin;
}

// The behaviour's description goes to the large amount label, so what it writes there appears in
// the payout style and should be short.
void BuildCashCard(SceneObject& card) {
    const CardParts parts = Card(card, "", Tone::GOLD, {.name = "BuyButton"});
    IAPListItemBehaviour& item = AddProduct(card, parts.button, CARD_STICKER_AT);
    item.itemIcon = parts.window.picture;
    item.itemTitle = parts.title;
    item.itemDescription = parts.amount;
}

// The title and amount are fixed at build time, since no behaviour is attached to refresh them.
void BuildFreeCashCard(SceneObject& card, const MoneyValue& reward, Action onWatch) {
    const CardParts parts = Card(card, "products/free_cash", Tone::PURPLE, FreeButton(std::move(onWatch)));
    parts.title.SetText("Free Cash");
    parts.amount.SetText(reward.ToString());
}

}  // namespace henvale
