/*
 * Builds list cards, scrolling lists and tab strips. A card's tile, words and slot are cut out of
 * its size by arithmetic on shared paddings when it is built, and the returned parts let callers
 * fill or adjust them later. `CentreWords` corrects a finished card, so it comes after `ListRow`.
 * Scrolling lists and tab strips leave the sharing of space to layouts instead.
 */
#include "templates/kit/Lists.h"

#include "platform/controls/FitToText.h"
#include "platform/controls/LineLayout.h"

namespace henvale::kit {

namespace {

constexpr float CARD_PADDING = 14;
/// The card's lip, which its content stays above.
constexpr float CARD_LIP = 6;
constexpr float TITLE_HEIGHT = 42;
constexpr float TAB_HEIGHT = 88;

TabParts Tab(SceneObject& strip, const TabOptions& options) {
    SceneObject& object = Flex(Box(strip, options.name, {Space::TOUCH, TAB_HEIGHT}));
    Image& face = Backing(object, "ui/tab");
    SceneObject& selected = object.AddChild("Selected").Stretch();
    Backing(selected, "ui/tab_selected");
    selected.SetActive(false);

    SceneObject& content = object.AddChild("Content").Stretch({8, 4, 8, 12});
    Text& label = Label(content, {.text = options.label, .style = Type::TAB});
    label.Object().Stretch();
    if (!options.icon.empty()) {
        Picture(content,
                {.name = "Icon", .art = options.icon, .size = {44, 44}, .at = {0, -24}, .anchor = Anchor::TOP});
        // With an icon the label keeps the lowest 40% of the content: 28.8 of the 72 that a tab 88
        // high has left after insets of 4 and 12.
        label.Object().Stretch({0, 0}, {1, 0.4f});
        label.fontSize = 23;
    }
    return {object, Pressable(object, options.onClick, &content, options.sound), face, selected, label};
}

}  // namespace

TileParts Tile(SceneObject& parent, const TileOptions& options) {
    Image& backing = Picture(parent, {.name = options.name,
                                      .art = TonedArt("tile", options.tone),
                                      .size = Vec2::All(options.size),
                                      .at = options.at,
                                      .anchor = options.anchor});
    Image& icon =
        Picture(backing.Object(), {.name = "Icon", .art = options.icon, .size = Vec2::All(options.size * 0.82f)});
    return {backing.Object(), backing, icon};
}

ListRowParts ListRow(SceneObject& row, const ListRowOptions& options) {
    row.sizeDelta = {Space::CONTENT_WIDTH, options.height};
    Image& card = Backing(row, "ui/card");
    // Half the lip lifts the tile to the middle of the part above it: on a card 144 high that part
    // runs from 6 to 144, so its middle is at 75, not 72.
    const float middle = CARD_LIP / 2;
    const TileParts tile = Tile(row, {.icon = options.icon,
                                      .tone = options.tone,
                                      .size = options.tileSize,
                                      .at = {CARD_PADDING + options.tileSize / 2, middle},
                                      .anchor = Anchor::LEFT});

    const float left = CARD_PADDING + options.tileSize + Space::GAP;
    const float right = CARD_PADDING + options.slotWidth + Space::MARGIN / 2;
    SceneObject& words = row.AddChild("Words").Stretch({left, CARD_PADDING - 2, right, CARD_PADDING + CARD_LIP - 2});
    Text& title =
        Label(words, {.name = "Title", .text = options.title, .style = Type::HEADING.Sized(32), .align = Anchor::LEFT});
    // This strip hangs from the top edge, and the negative bottom inset makes it reach 42 down.
    // The footer does the same upwards from the bottom, and has no height when `footerHeight` is
    // 0.
    title.Object().Stretch(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {.bottom = -TITLE_HEIGHT});
    Text& text = Label(
        words,
        {.name = "Text", .text = options.text, .style = Type::NOTE.Sized(23), .align = Anchor::TOP_LEFT, .wrap = true});
    text.lineSpacing = 0.92f;
    text.Object().Stretch({.top = TITLE_HEIGHT - 2, .bottom = options.footerHeight});
    SceneObject& footer =
        words.AddChild("Footer").Stretch(Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, {.top = -options.footerHeight});

    // The slot's right edge lies 12 inside the card. At a width of 150 its left edge is 162 from
    // the right, while the words stop at 164 plus half a margin, so the two stay apart.
    SceneObject& slot =
        row.AddChild("Slot").Place({2 - CARD_PADDING - options.slotWidth / 2, 1},
                                   {options.slotWidth, options.height - 2 * CARD_PADDING}, Anchor::RIGHT);
    return {row, card, tile, title, text, footer, slot};
}

void CentreWords(const ListRowParts& row, float height) {
    // The words are stretched over the card, so their `sizeDelta` is a difference from its height:
    // a block of 114 in a row of 200 gives -86. Set the row's height first, as it is read only at
    // this call.
    row.footer.Parent()->sizeDelta.y = height - row.object.sizeDelta.y;
}

ScrollListParts ScrollList(SceneObject& parent, const ScrollListOptions& options) {
    SceneObject& object = Box(parent, options.name, {options.width, options.height});
    if (options.height <= 0) {
        // In a column the layout decides the place, so the list has to ask it for the spare
        // height; other parents are simply filled.
        if (parent.Get<VerticalLayout>()) {
            Flex(object);
        } else {
            object.Stretch();
        }
    }
    ScrollView& view = ScrollView::AddTo(object);
    view.content->Add<VerticalLayout>(LineLayoutSettings{
        .spacing = options.spacing, .padding = {0, 6, 0, 8}, .align = Anchor::TOP, .stretch = true, .fit = true});

    // Rows melt into the panel at both ends.
    Backing(object.AddChild("TopFade").Stretch(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {.top = -1, .bottom = -9}),
            "ui/fade", Palette::CREAM);
    SceneObject& bottomFade =
        object.AddChild("BottomFade").Stretch(Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, {.top = -11, .bottom = -1});
    Backing(bottomFade, "ui/fade", Color::Hex(0xFFE9BF));
    bottomFade.scale.y = -1;
    return {object, view, *view.content};
}

TabStripParts TabStrip(SceneObject& parent, const std::vector<TabOptions>& tabs) {
    TabStripParts strip{Row(parent, {.name = "Tabs", .spacing = 4, .size = {Space::CONTENT_WIDTH, TAB_HEIGHT}}), {}};
    for (const TabOptions& tab : tabs) strip.tabs.push_back(Tab(strip.object, tab));
    return strip;
}

Text& SectionHeading(SceneObject& parent, std::string_view text) {
    SceneObject& row = Row(parent, {.name = "Section", .size = {Space::CONTENT_WIDTH, 52}});
    Flex(Divider(row));
    Text& heading = Label(
        row, {.name = "Heading", .text = std::string(text), .style = Type::HEADING.Sized(30).Coloured(Palette::BROWN)});
    // The heading takes just the width of its text, and the flexible rules on either side share
    // the rest, which keeps it centred.
    heading.Object().Add<FitToText>(Axis::HORIZONTAL);
    Flex(Divider(row));
    return heading;
}

}  // namespace henvale::kit
