/*
 * Builds the dialog in which the player picks an egg for a nest. BuildSelectEggDialog makes the
 * frame and an empty scrolling list, and hands the dialog a row template instead of rows. When the
 * template is instantiated, BuildRow fills the fields of a SelectEggListItemBehaviour with the
 * parts of one card. It builds the open and the locked look together, so that the behaviour can
 * change between them by switching objects on and off.
 */
#include "platform/controls/LineLayout.h"
#include "platform/controls/ScrollView.h"
#include "templates/kit/Kit.h"
#include "templates/nest/NestTemplates.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/dialogs/SelectEggListItemBehaviour.h"

namespace henvale {
namespace {

constexpr float ROW_HEIGHT = 172;
// The least height of the list. At 172 a row it shows a little over four and a half rows, not
// counting the gaps.
constexpr float LIST_HEIGHT = 800;
/// The first lessons light the buy button and point at it from below on the left. The button keeps to the right of
/// its slot, so that the glow ends before the words do and the hand before the chips.
constexpr Vec2 BUY_BUTTON_SIZE{148, 96};
constexpr float CHIP_HEIGHT = 31;

/// A duller card, with what it takes to unlock the egg in place of the offer.
void BuildLockedOverlay(const kit::ListRowParts& parts, SelectEggListItemBehaviour& row) {
    // The left edge of the words. Labels are placed by their centre, so one 300 wide goes to 138 +
    // 150.
    constexpr float WORDS_LEFT = 138;
    SceneObject& overlay = parts.object.AddChild("Locked").Stretch();
    // Goes behind the card's other children, so that the title and the tile stay visible on the
    // duller card. What must not show through is listed in hiddenWhileLocked.
    overlay.SetAsFirstSibling();
    kit::Backing(overlay, "ui/card_locked");
    kit::Picture(overlay,
                 {.name = "Padlock", .art = "ui/lock", .size = {65, 78}, .at = {-100, 5}, .anchor = Anchor::RIGHT});
    row.lockedOverlay = overlay;
    row.unlockedAtText = kit::Label(overlay, {.name = "UnlockedAt",
                                              .style = kit::Type::NOTE,
                                              .align = Anchor::LEFT,
                                              .size = {300, 32},
                                              .at = {WORDS_LEFT + 150, 12},
                                              .anchor = Anchor::LEFT});
    row.unlockedAtStars = kit::StarRow(overlay, {.starSize = 40, .at = {WORDS_LEFT + 98, -32}, .anchor = Anchor::LEFT});
}

void BuildRow(SceneObject& root) {
    auto& row = root.Add<SelectEggListItemBehaviour>();
    const kit::ListRowParts parts = kit::ListRow(root, {.height = ROW_HEIGHT, .footerHeight = 32});
    row.itemTitle = parts.title;
    row.itemDescription = parts.text;

    // The tile's own picture makes way for the container, which receives the egg.
    parts.tile.icon.Object().SetActive(false);
    row.itemSpriteContainer = parts.tile.object.AddChild("Egg").Place({0, -41});
    row.itemSpriteContainer->scale = Vec2::All(0.86f);

    row.itemEggValue =
        kit::Chip(
            parts.footer,
            {.name = "EggValue", .light = true, .size = {150, CHIP_HEIGHT}, .at = {75, 0}, .anchor = Anchor::LEFT})
            .label;
    // Chips are placed by their centre as well: the first spans 0 to 150 and this one 198 - 44 =
    // 154 to 242, which leaves a gap of 4.
    row.itemLayTime = kit::Chip(parts.footer, {.name = "LayTime",
                                               .icon = "icons/clock",
                                               .light = true,
                                               .size = {88, CHIP_HEIGHT},
                                               .at = {198, 0},
                                               .anchor = Anchor::LEFT})
                          .label;

    // Half its width left of the right anchor, so its right edge is flush with that of the slot.
    const kit::ButtonParts buy =
        kit::PriceButton(parts.slot, {.name = "BuyButton",
                                      .size = BUY_BUTTON_SIZE,
                                      .at = {-BUY_BUTTON_SIZE.x / 2, 0},
                                      .anchor = Anchor::RIGHT,
                                      .onClick = Bind(row, &SelectEggListItemBehaviour::OnPurchasePressed)});
    row.buyButton = buy.button;
    kit::Refusing(buy.button);
    row.itemPrice = buy.label;

    BuildLockedOverlay(parts, row);
    // These three give way to the overlay's words and stars, which take up the same space. A new
    // part of the open card has to be added here, or it stays visible on a locked one.
    row.hiddenWhileLocked = {parts.text.Object(), parts.footer, parts.slot};
}

}  // namespace

void BuildSelectEggDialog(SceneObject& root) {
    auto& dialog = root.Add<SelectEggDialog>();
    SceneObject& body =
        kit::DialogFrame(root, {.title = "Select Egg", .spacing = 4, .onClose = SelectEggDialog::Hide}).body;
    kit::Label(body, {.text = "Who will hatch in this nest?", .style = kit::Type::NOTE});
    // Gives the list four fifths of the spare height: with 100 to spare it is 880 high.
    const kit::ScrollListParts list =
        kit::ScrollList(body, {.name = "EggList", .height = LIST_HEIGHT + kit::SpareHeight() * 0.8f});
    dialog.scrollRect = list.view;
    dialog.listItemContainer = list.content;
    // The same layout that arranges the rows inside the scrolled content, so the dialog and the
    // list work on one object.
    dialog.layoutGroup = list.content.Get<LineLayout>();
    dialog.rowTemplate = {"EggRow", BuildRow};
}

}  // namespace henvale
