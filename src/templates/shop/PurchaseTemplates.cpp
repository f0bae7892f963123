/*
 * Builds the dialogs around spending: the hint shown when cash runs short, the one that hands over
 * a purchase, and the checkout sheet. The sheet is not opened by a caller in the usual way:
 * InstallPurchaseSheet registers a presenter with LocalStore, which then creates a new sheet for
 * each request and passes it the product and the callback for the answer. The other two are
 * ordinary dialog builders whose labels and counters are stored in the dialog's fields.
 */
#include "templates/shop/ShopTemplates.h"

#include "platform/services/LocalStore.h"
#include "templates/kit/Kit.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/shop/IAPCollectDialog.h"
#include "ui/shop/PurchaseSheet.h"

namespace henvale {

using namespace kit;

namespace {

/// Under the video's.
constexpr int SHEET_ORDER = 900;

// Picks the picture by what was bought: coins if there is no hard reward, a gift if there are both
// kinds, and cash if there is only a hard one. It runs while the dialog is being built, so both
// rewards must be set before that.
const char* PictureOfPayout() {
    if (!*IAPCollectDialog::hardReward) return "products/coins_large";
    return *IAPCollectDialog::softReward ? "products/gift_open" : "products/cash_pile";
}

// The counter sits on the pill and writes to the label inside it. The bounce belongs to the label,
// so the pill itself keeps still.
CountingMoneyValueLabel& CountingPill(SceneObject& body, const char* name) {
    const TagParts pill = AmountPill(body, {.name = name});
    Bounce(pill.label.Object(), 1.08f, 0.15f).interruptPreviousBounce = false;
    auto& counter = pill.object.Add<CountingMoneyValueLabel>();
    counter.textComponent = pill.label;
    return counter;
}

}  // namespace

void BuildGoToShopPopupDialog(SceneObject& root) {
    auto& dialog = root.Add<GoToShopPopupDialog>();
    SceneObject& body =
        DialogFrame(root, {.title = "Short of cash", .tone = Tone::GREEN, .onClose = GoToShopPopupDialog::Hide}).body;
    dialog.openSound = Sound("noMoney");
    Showcase(
        body,
        {.art = "products/cash_4", .tone = Tone::TEAL, .size = {Space::CONTENT_WIDTH, 260}, .artSize = {200, 200}});
    // Two sets of words for the same dialog, depending on whether the shop is already open. Both
    // are filled in before any label is made, since the labels below start with the texts of the
    // first set.
    dialog.outsideTheShop = {.advice = "That costs a little more than you have.\nThe shop has cash, and " +
                                       Emphasised("some of it is free") + ".",
                             .button = "To the shop",
                             .icon = Sprite("icons/tab_shop")};
    dialog.insideTheShop = {.advice = "That costs a little more than you have.\nThe Cash tab has more, and " +
                                      Emphasised("some of it is free") + ".",
                            .button = "See the cash",
                            .icon = Sprite("icons/cash")};
    dialog.adviceText = Paragraph(body, dialog.outsideTheShop.advice);
    // Qualified with kit, because henvale has a Button type as well and the using directive makes
    // the bare name ambiguous.
    const ButtonParts button = kit::Button(body, {.name = "GoToShopButton",
                                                  .label = dialog.outsideTheShop.button,
                                                  .icon = "icons/tab_shop",
                                                  .size = {380, BUTTON_SIZE.y},
                                                  .onClick = Bind(dialog, &GoToShopPopupDialog::OnShopButtonPressed)});
    // Label and icon are kept, like the advice text, so that the dialog can change over to the
    // other set of words.
    dialog.buttonLabel = button.label;
    dialog.buttonIcon = button.icon;
}

void BuildIAPCollectDialog(SceneObject& root) {
    auto& dialog = root.Add<IAPCollectDialog>();
    // No close handler is passed to this frame; the Collect button is what is wired to the dialog
    // here.
    SceneObject& body =
        DialogFrame(root, {.title = "All yours!", .tone = Tone::RED, .rays = true, .confetti = true}).body;
    Showcase(body, {.art = PictureOfPayout(), .artSize = {300, 300}});
    // Both pills are created whatever the purchase contains, so a reward of zero has to be dealt
    // with by the dialog.
    dialog.rewardAmountHard = CountingPill(body, "HardAmount");
    dialog.rewardAmountSoft = CountingPill(body, "SoftAmount");
    dialog.collectMusic = Music("purchaseCollected");
    kit::Button(
        body,
        {.name = "CollectButton", .label = "Collect", .onClick = Bind(dialog, &IAPCollectDialog::OnCollectPressed)});
}

void BuildPurchaseSheet(SceneObject& root) {
    auto& sheet = root.Add<PurchaseSheet>();
    const DialogParts frame = DialogFrame(root, {.title = "Checkout", .tone = Tone::BLUE});
    // Over every dialog and the tutorial, and under the video.
    root.SetSortingLayer(Layers::TOP);
    root.SetSortingOrder(SHEET_ORDER);
    sheet.openSound = Sound("dialogOpen");
    sheet.closeSound = Sound("dialogClose");
    // The capture refers to the panel object itself and not to the local frame, which is gone by
    // the time the sheet closes. The panel must still exist when the effect runs.
    sheet.closeEffect = [&panel = frame.panel] { LeaveAfterimage(panel, DialogForm::MODAL); };
    SceneObject& body = frame.body;

    // The row is built without words or picture. Its parts are stored in the sheet, to be filled
    // in for the product on sale.
    const ListRowParts product = ListRow(body.AddChild("Product"), {.height = 176, .tileSize = 144, .slotWidth = 130});
    product.text.fontSize = Type::HEADING.size;
    CentreWords(product, 112);
    sheet.productIcon = product.tile.icon;
    sheet.productTitle = product.title;
    sheet.productDescription = product.text;
    // As wide as the slot reserved in the row above; the two widths of 130 belong together.
    sheet.productPrice = Label(product.slot, {.name = "Price", .style = Type::HEADING.Sized(38), .size = {130, 0}});

    Label(body,
          {.name = "NoCharge", .text = "No money is charged.", .style = Type::HEADING.Coloured(Palette::EMPHASIS)});
    Paragraph(body, "This store is only pretend. Confirm, and the goods are yours for nothing.",
              {.style = Type::NOTE.Sized(26)});

    SceneObject& buttons = Row(body);
    kit::Button(buttons, {.name = "CancelButton",
                          .label = "Cancel",
                          .tone = Tone::CREAM,
                          .onClick = Bind(sheet, &PurchaseSheet::OnCancelPressed)});
    kit::Button(
        buttons,
        {.name = "ConfirmButton", .label = "Confirm", .onClick = Bind(sheet, &PurchaseSheet::OnConfirmPressed)});
}

// Has to run before the first purchase, and the loader scene does so at the start. It can then
// stay in place for the whole run, as the presenter captures nothing.
void InstallPurchaseSheet() {
    LocalStore::SetPresenter([](const Product& product, PurchaseKind, PurchaseSheet::Answer answer) {
        // The component is there to be fetched because BuildPurchaseSheet adds it to the root. The
        // answer is moved along, leaving the sheet in charge of replying. The kind of purchase is
        // not used.
        Instantiate({"PurchaseSheet", BuildPurchaseSheet}).Get<PurchaseSheet>()->Present(product, std::move(answer));
    });
}

}  // namespace henvale
