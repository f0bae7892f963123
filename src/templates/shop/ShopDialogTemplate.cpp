/*
 * Builds the shop: a frame with a strip of four tabs and a page for each. Every page is made by
 * AddPage, which returns the tab's behaviour and the column of its scrolling list; the page's own
 * function then fills the column and stores in the behaviour what it must update later. Pages
 * start inactive, and none is opened here. The deals and cash pages also receive the shop dialog,
 * as their buttons call its handlers.
 */
#include "templates/shop/ShopTemplates.h"

#include <algorithm>

#include "platform/controls/GridLayout.h"
#include "templates/kit/Kit.h"
#include "templates/rewards/WheelTemplates.h"
#include "templates/shop/ShopRows.h"
#include "templates/tasks/TaskTemplates.h"
#include "ui/shop/IAPListItemBehaviour.h"
#include "ui/shop/PackProductListItemBehaviour.h"
#include "ui/shop/ShopDealsTabBehaviour.h"
#include "ui/shop/ShopDialog.h"
#include "ui/shop/ShopIAPTabBehaviour.h"
#include "ui/shop/ShopSoftTabBehaviour.h"

namespace henvale {

using namespace kit;

namespace {

/// Gives a tab its bright face while its button is disabled, which is how the shop marks the open tab.
henvale::Button& BrightWhileOpen(const TabParts& tab) {
    // Wraps the look handler that the button already has. The capture copies the old handler
    // before the assignment replaces it, so dip is the previous one and the wrapper does not call
    // itself.
    tab.button.onLook = [dip = tab.button.onLook, selected = Handle(tab.selected)](ControlLook look) {
        // The earlier handler still runs first, which keeps the button's usual reaction to being
        // pressed.
        dip(look);
        selected->SetActive(look == ControlLook::DISABLED);
    };
    return tab.button;
}

/// Fills the room that a tall screen leaves over, if that is enough for a picture.
void AddBanner(SceneObject& list, const char* art, Tone tone, float gap = Space::MARGIN) {
    constexpr float LOWEST_BANNER = 120;
    // With 200 to spare and a gap of 40, the banner is 160 high and its art 144. With 150 to spare
    // only 110 would be left, so no banner is added. The art stops growing at 300, which it
    // reaches at a height of 316.
    const float height = SpareHeight() - gap;
    if (height < LOWEST_BANNER) return;
    Showcase(list, {.name = "Banner",
                    .art = art,
                    .tone = tone,
                    .size = {Space::TAB_CONTENT_WIDTH, height},
                    .artSize = Vec2::All(std::min(height - 16, 300.0f))});
}

/// An inactive page, and the column of its scrolling list.
template <class Tab>
std::pair<Tab&, SceneObject&> AddPage(SceneObject& pages, const char* name) {
    // The page is switched off before its behaviour is added, so it is put together while hidden.
    // All pages stretch over the same area, which is why only one should be active at a time.
    SceneObject& page = pages.AddChild(name).Stretch();
    page.SetActive(false);
    return {page.Add<Tab>(), ScrollList(page).content};
}

TabContentBehaviour& AddDealsPage(SceneObject& pages, ShopDialog& shop) {
    // The const covers the pair alone. It holds references, so the tab's fields and the page can
    // still be changed.
    const auto [tab, page] = AddPage<ShopDealsTabBehaviour>(pages, "DealsPage");
    // In a column of their own, since the tab reorders them.
    SceneObject& list = Column(page, {.name = "Deals", .spacing = 8, .stretch = true});
    // Added to the page and not to the list, so the banner stays below the deals however the tab
    // sorts them.
    AddBanner(page, "products/gift_open", Tone::PINK, 40);
    tab.cheapPackProductListItem = BuildPackRow(list.AddChild("CheapPackRow"), Tone::GREEN);
    tab.expensivePackProductListItem = BuildPackRow(list.AddChild("ExpensivePackRow"), Tone::PINK);
    tab.permanentDoubleDealListItem = BuildDealRow(list.AddChild("EggCookerRow"), Tone::BLUE, Type::NOTE);
    tab.hardCurrencyDealListItem = BuildDealRow(list.AddChild("DoubleCashRow"), Tone::GOLD, Type::HEADING.Sized(56));
    // Whatever may not be on sale stays away until the tab has looked.
    for (SceneObject* row : list.Children()) row->SetActive(false);

    // This row and the two after it are added once the loop has run, so they start out visible,
    // unlike the four deals above.
    BuildFreeCashRow(list.AddChild("FreeCashRow"), shop.adReward, Bind(shop, &ShopDialog::OnWatchAdPressed));
    // The tab keeps the row's object, so that it can move or hide the row as a whole; a press goes
    // to the shop dialog.
    tab.spinWheelItem = list.AddChild("SpinWheelRow");
    BuildSpinwheelRow(*tab.spinWheelItem, Bind(shop, &ShopDialog::OnSpinwheelPressed));
    tab.dailyGiftItem = list.AddChild("DailyGiftRow");
    BuildDailyGiftRow(*tab.dailyGiftItem);
    return tab;
}

TabContentBehaviour& AddCashPage(SceneObject& pages, ShopDialog& shop) {
    const auto [tab, list] = AddPage<ShopIAPTabBehaviour>(pages, "CashPage");
    AddBanner(list, "products/cash_pile", Tone::TEAL);
    SceneObject& grid = list.AddChild("Bundles");
    grid.Add<GridLayout>(
        GridLayout::Settings{.cellSize = CASH_CARD_SIZE, .columns = 3, .spacing = {8, 8}, .fit = true});
    // The same reward and handler as the free cash row on the deals page. The card is already in
    // the grid when the tab receives it as its container, so code that empties the container must
    // spare it.
    BuildFreeCashCard(grid.AddChild("FreeCashCard"), shop.adReward, Bind(shop, &ShopDialog::OnWatchAdPressed));
    tab.itemContainer = grid;
    // Cards for the bundles are not made here. The tab gets this builder and makes them in the
    // grid.
    tab.rowTemplate = {"CashCard", BuildCashCard};

    SceneObject& overlay = Column(list, {.name = "LoadOverlay", .spacing = Space::WIDE_GAP, .padding = {.top = 180}});
    Bob(Picture(Box(overlay, "Illustration", {420, 300}), {.art = "scenes/oops"}).Object());
    Label(overlay, {.text = "Waiting for the store...", .style = Type::HEADING});
    Paragraph(overlay, "It opens as soon as you are online.", {.style = Type::NOTE});
    // The overlay shares the list's column with the grid and starts hidden. The tab holds on to
    // it, to show while there are no products.
    overlay.SetActive(false);
    tab.loadOverlay = overlay;
    return tab;
}

TabContentBehaviour& AddCoinsPage(SceneObject& pages) {
    const auto [tab, list] = AddPage<ShopSoftTabBehaviour>(pages, "CoinsPage");
    AddBanner(list, "products/coins_large", Tone::GOLD);
    SectionHeading(list, "Skip ahead");
    // The packs have a column of their own, so rows added later land between the heading and the
    // note instead of below both.
    tab.itemContainer = Column(list, {.name = "Packs", .spacing = 8, .stretch = true});
    tab.rowTemplate = {"HoursRow", BuildHoursRow};
    Label(list, {.text = "The more your hens lay, the more an hour is worth.", .style = Type::NOTE, .size = {0, 64}});
    return tab;
}

TabContentBehaviour& AddPrestigePage(SceneObject& pages) {
    // The behaviour receives nothing to update: the whole page is fixed text and pictures.
    const auto [tab, list] = AddPage<ShopPrestigeTabBehaviour>(pages, "PrestigePage");
    // Unlike the banners, this picture is always there and takes up all the spare height. With 200
    // to spare it is 530 high, and its art grows by a fifth, to 504 by 360.
    Showcase(list, {.art = "scenes/prestige",
                    .tone = Tone::PURPLE,
                    .size = {Space::TAB_CONTENT_WIDTH, 330 + SpareHeight()},
                    .artSize = Vec2{420, 300} * (1 + SpareHeight() / 1000)});
    // Adds one explanatory row. A slot width of 0 leaves the row without room for a button at its
    // end.
    const auto step = [&column = list](const char* icon, const char* title, const std::string& text) {
        ListRow(column.AddChild("Step"),
                {.icon = icon, .title = title, .text = text, .tone = Tone::PURPLE, .slotWidth = 0})
            .text.fontSize = 26;
    };
    step("icons/coin", "Grow your farm", "The more you earn, the more prestige coins are waiting for you.");
    step("icons/prestige", "Move up in the world",
         "When the menu offers " + Emphasised("Prestige") + ", trade your hens, rooms and coins for them.");
    step("icons/boost", "Earn more, forever",
         "Each one adds " + Emphasised("10% to all profits") + ". You keep your cash and upgrades.");
    return tab;
}

}  // namespace

void BuildShopDialog(SceneObject& root) {
    auto& shop = root.Add<ShopDialog>();
    SceneObject& body =
        DialogFrame(root, {.title = "Shop", .tone = Tone::ORANGE, .form = DialogForm::TAB, .onClose = ShopDialog::Hide})
            .body;

    // The order of this list counts: the tabs are picked out by position below, so a tab that is
    // moved here must be moved there too.
    const TabStripParts strip = TabStrip(body, {{.name = "DealsTab",
                                                 .label = "Deals",
                                                 .icon = "icons/gift",
                                                 .onClick = Bind(shop, &ShopDialog::OnMainTabPressed)},
                                                {.name = "CashTab",
                                                 .label = "Cash",
                                                 .icon = "icons/cash",
                                                 .onClick = Bind(shop, &ShopDialog::OnHardTabPressed)},
                                                {.name = "CoinsTab",
                                                 .label = "Coins",
                                                 .icon = "icons/coin",
                                                 .onClick = Bind(shop, &ShopDialog::OnSoftTabPressed)},
                                                {.name = "PrestigeTab",
                                                 .label = "Prestige",
                                                 .icon = "icons/prestige",
                                                 .onClick = Bind(shop, &ShopDialog::OnPrestigeTabPressed)}});
    // Each button is stored after being wrapped, so the shop has only to disable the open tab's
    // button to light it up.
    shop.mainBtn = BrightWhileOpen(strip.tabs[0]);
    shop.hardBtn = BrightWhileOpen(strip.tabs[1]);
    shop.softBtn = BrightWhileOpen(strip.tabs[2]);
    shop.prestigeBtn = BrightWhileOpen(strip.tabs[3]);

    // The pages share the room that the tab strip leaves in the body.
    SceneObject& pages = Flex(body.AddChild("Pages"));
    // The shop's ad reward is read while this page and the next are built, so it must have its
    // value by then.
    shop.mainTab = AddDealsPage(pages, shop);
    shop.hardTab = AddCashPage(pages, shop);
    shop.softTab = AddCoinsPage(pages);
    shop.prestigeTab = AddPrestigePage(pages);
}

}  // namespace henvale
