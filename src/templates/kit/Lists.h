#pragma once

#include <vector>

#include "platform/controls/ScrollView.h"
#include "templates/kit/Buttons.h"

namespace henvale::kit {

struct TileOptions {
    std::string name = "Tile";
    std::string icon;
    Tone tone = Tone::GOLD;
    float size = 112;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
struct TileParts {
    SceneObject& object;
    Image& backing;  ///< `TonedArt("tile", tone)`.
    Image& icon;
};
/// An icon on a sunny square.
TileParts Tile(SceneObject& parent, const TileOptions& options);

struct ListRowOptions {
    std::string icon;
    std::string title;
    std::string text;
    Tone tone = Tone::GOLD;  ///< Of the tile.
    float height = 144;
    float tileSize = 112;
    float slotWidth = PRICE_BUTTON_SIZE.x;
    /// Above zero, keeps a strip of that height below the text for a bar, stars or a chip.
    float footerHeight = 0;
};
struct ListRowParts {
    SceneObject& object;
    Image& card;  ///< "ui/card"; "ui/card_locked" and "ui/card_gold" fit as well.
    TileParts tile;
    Text& title;
    Text& text;           ///< Wraps.
    SceneObject& footer;  ///< As wide as the text.
    SceneObject& slot;    ///< On the right; a button made in it is centred.
};
/// Makes `row` itself a card with a tile, a title, a text and a slot: a row template's root, or `list.AddChild(name)`.
ListRowParts ListRow(SceneObject& row, const ListRowOptions& options);

/// Keeps the title, text and footer of a tall row together, in a block of that height.
void CentreWords(const ListRowParts& row, float height);

struct ScrollListOptions {
    std::string name = "List";
    float spacing = 8;
    /// Zero takes the height that is left in a tab dialog's body, or fills a parent that is not a column.
    float height = 0;
    float width = Space::CONTENT_WIDTH;
};
struct ScrollListParts {
    SceneObject& object;
    ScrollView& view;
    SceneObject& content;  ///< A column whose children fill its width.
};
ScrollListParts ScrollList(SceneObject& parent, const ScrollListOptions& options = {});

struct TabOptions {
    std::string name = "Tab";
    std::string label;
    std::string icon;
    std::string sound = "tab";
    Action onClick;
};
struct TabParts {
    SceneObject& object;
    henvale::Button& button;
    Image& face;
    SceneObject& selected;  ///< The bright face; activate it on the current tab. It starts inactive.
    Text& label;
};
struct TabStripParts {
    SceneObject& object;
    std::vector<TabParts> tabs;
};
/// A row of tabs, of which the active ones share the width.
TabStripParts TabStrip(SceneObject& parent, const std::vector<TabOptions>& tabs);

/// A heading between two rules, to part a list.
Text& SectionHeading(SceneObject& parent, std::string_view text);

}  // namespace henvale::kit
