/*
 * Builds the upgrades dialog and the two kinds of row that fill its list. `BuildUpgradesDialog`
 * creates no rows itself: it gives the dialog a container and two named builders, from which rows
 * are made later. Each row builder adds its own behaviour and passes it to `DressRow`, which lays
 * out the common parts and fills the fields that both behaviours share, and then adds what is
 * special to its kind. The top level is shown differently too: an upgrade row swaps its price for
 * a tick and "MAX", and a multiplier row has a trophy behind its button.
 */
#include "templates/shop/ShopTemplates.h"

#include "platform/controls/LineLayout.h"
#include "templates/kit/Kit.h"
#include "ui/upgrades/BlockBarBehaviour.h"
#include "ui/upgrades/UpgradeListItemBehaviour.h"
#include "ui/upgrades/UpgradeMultiplierListItemBehaviour.h"
#include "ui/upgrades/UpgradesDialog.h"

namespace henvale {

using namespace kit;

namespace {

// Used for the slot and for the button in it, so that the two keep the same width.
constexpr float PRICE_WIDTH = 156;
constexpr float BLOCK_HEIGHT = 16;

/// Builds and wires what both kinds of row share.
template <class Behaviour>
ListRowParts DressRow(Behaviour& item, ListRowOptions options) {
    // The behaviour must already sit on the row, because the row is reached through
    // `item.Object()`. Any type used here needs an `OnPurchasePressed` method and the fields
    // assigned below.
    options.slotWidth = PRICE_WIDTH;
    const ListRowParts parts = ListRow(item.Object(), options);
    Image& shadow =
        Picture(parts.tile.object,
                {.name = "Shadow", .art = "ui/glow", .color = INK.WithAlpha(0.5f), .size = {96, 36}, .at = {0, -34}});
    // Lets the glow be squashed to 96 by 36, a flat ellipse under the picture, instead of keeping
    // its proportions.
    shadow.fit = Fit::STRETCH;
    // Moves the shadow behind the icon, which the tile already contained.
    shadow.Object().SetAsFirstSibling();
    Bounce(shadow.Object());
    // Icon and shadow bounce separately, the icon with a strength of its own, so the picture seems
    // to leave the ground.
    Bounce(parts.tile.icon.Object(), 1.3f);
    const ButtonParts buy = PriceButton(parts.slot, {.name = "BuyButton",
                                                     .size = {PRICE_WIDTH, PRICE_BUTTON_SIZE.y},
                                                     .onClick = Bind(item, &Behaviour::OnPurchasePressed)});
    item.itemTitle = parts.title;
    item.itemDescription = parts.text;
    item.itemIcon = parts.tile.icon;
    item.itemShadow = shadow;
    item.itemPrice = buy.label;
    item.upgradeButton = buy.button;
    item.refusal = Refusing(buy.button);
    return parts;
}

// Runs once for each block that the bar makes from its template. Only the height is fixed here, as
// the bar's horizontal layout deals with the width.
void BuildBlock(SceneObject& block) {
    Flex(block).sizeDelta.y = BLOCK_HEIGHT;
    Backing(block, "ui/bar_fill").sliceScale = 0.5f;
}

BlockBarBehaviour& AddBlockBar(SceneObject& parent) {
    SceneObject& object = parent.AddChild("BlockBar").Stretch();
    object.Add<HorizontalLayout>(LineLayoutSettings{.spacing = 4});
    auto& bar = object.Add<BlockBarBehaviour>();
    bar.blockTemplate = {"Block", BuildBlock};
    bar.blockColorEmpty = Color::Hex(0xE4D2AE);
    // Drops any colours that the behaviour starts with. Without this the list below would be added
    // after them and every level would shift.
    bar.blockColorByLevel.clear();
    // The order matters: the first tone belongs to the first layer of blocks, the next to the one
    // stacked on it, and so on.
    for (const Tone tone : {Tone::GREEN, Tone::GOLD, Tone::TEAL, Tone::ORANGE, Tone::PURPLE, Tone::RED}) {
        bar.blockColorByLevel.push_back(ShadesOf(tone).base);
    }
    // Taken from the list, six at present, so adding a tone above also adds a level without a
    // second number to maintain.
    bar.totalNumberOfStackedBlockLevels = Count(bar.blockColorByLevel);
    return bar;
}

/// The button is only ever disabled at the top level, where a price would mislead. It shows that the row is done, and
/// neither looks grey nor shakes its head like a price that is still out of reach.
void ShowMaxWhileDisabled(henvale::Button& button, SceneObject& price) {
    // Clears the refusal that `DressRow` set up through `Refusing`, so this has to run after it.
    button.onRefused = nullptr;
    // Added beside the price and not under it, because hiding the price would hide its children as
    // well.
    SceneObject& max = price.Parent()->AddChild("Max").Stretch();
    Picture(max, {.name = "Tick", .art = "ui/tick", .size = {38, 38}, .at = {-42, 0}});
    Label(max, {.name = "Label", .text = "MAX", .style = Type::COUNTER, .size = {84, 40}, .at = {20, 0}});
    max.SetActive(false);
    // Wraps the look handler that is already there: the old one is copied into the new one and
    // runs first, so the finished look is applied on top of the usual disabled one. The button
    // therefore needs a handler and a `ButtonSkin` beforehand. With `DISABLED` the skin is
    // finished, the price hidden and "MAX" shown, and any other look reverses all three. Handles
    // are captured because the lambda outlives this call.
    button.onLook = [skin = button.onLook, finish = Handle(*button.Object().Get<ButtonSkin>()), price = Handle(price),
                     max = Handle(max)](ControlLook look) {
        skin(look);
        finish->SetFinished(look == ControlLook::DISABLED);
        price->SetActive(look != ControlLook::DISABLED);
        max->SetActive(look == ControlLook::DISABLED);
    };
}

void BuildUpgradeRow(SceneObject& row) {
    auto& item = row.Add<UpgradeListItemBehaviour>();
    const ListRowParts parts = DressRow(item, {.height = 160, .footerHeight = 28});
    // Shifts the tile from where the row put it, so keep this as an addition and not a fixed
    // position.
    parts.tile.object.position.y += 8;
    const TagParts level = Chip(parts.tile.object, {.name = "Level", .size = {112, 32}, .anchor = Anchor::BOTTOM});
    item.itemLevelPanel = level.object;
    item.itemLevelText = level.label;
    item.blockBar = AddBlockBar(parts.footer);
    // Comes after `DressRow`, which fills both of the fields read here.
    ShowMaxWhileDisabled(*item.upgradeButton, item.itemPrice->Object());
}

void BuildMultiplierRow(SceneObject& row) {
    auto& item = row.Add<UpgradeMultiplierListItemBehaviour>();
    const ListRowParts parts = DressRow(item, {.tone = Tone::TEAL, .footerHeight = 34});
    // Changes size and colour only, so the text keeps the alignment and outline that the row gave
    // it.
    parts.text.fontSize = Type::BODY.size;
    parts.text.color = Palette::EMPHASIS;
    const TagParts level =
        Chip(parts.footer, {.name = "Level", .light = true, .size = {180, 34}, .at = {90, 0}, .anchor = Anchor::LEFT});
    item.itemLevelPanel = level.object;
    item.itemLevelText = level.label;
    item.itemNotColored = Picture(parts.tile.object, {.name = "Emblem",
                                                      .art = "icons/profit_multiplier",
                                                      .size = {46, 46},
                                                      .at = {-14, 14},
                                                      .anchor = Anchor::BOTTOM_RIGHT});
    item.backgroundImage = parts.card;
    item.backgroundMaxLevelColor = Color::Hex(0xFFEFA0);
    // The slot holds the buy button, while the trophy below hangs from the row itself. Hiding the
    // slot thus uncovers the trophy and does not take it away too.
    item.rightContentObject = parts.slot;

    // The buy button hides the trophy until the top level is bought.
    Picture(row, {.name = "Trophy",
                  .art = "icons/trophy",
                  .size = {72, 72},
                  .at = parts.slot.position + Vec2{0, 4},
                  .anchor = Anchor::RIGHT})
        .Object()
        .SetAsFirstSibling();
}

}  // namespace

void BuildUpgradesDialog(SceneObject& root) {
    auto& dialog = root.Add<UpgradesDialog>();
    SceneObject& body =
        DialogFrame(
            root, {.title = "Upgrades", .tone = Tone::GREEN, .form = DialogForm::TAB, .onClose = UpgradesDialog::Hide})
            .body;
    dialog.listItemContainer = ScrollList(body).content;
    // Name and builder together form a template, so a change to a row builder reaches the rows
    // made after it, not the dialog's frame.
    dialog.upgradeRowTemplate = {"UpgradeRow", BuildUpgradeRow};
    dialog.multiplierRowTemplate = {"MultiplierRow", BuildMultiplierRow};
}

}  // namespace henvale
