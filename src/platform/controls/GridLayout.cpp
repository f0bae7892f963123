/*
 * Works out the columns and rows, resizes the object if its height is to follow them, then aligns
 * the block of cells in the remaining room and places the children.
 */
#include "platform/controls/GridLayout.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace henvale {

void GridLayout::Arrange(const std::vector<Item>& items) {
    const Insets& padding = settings.padding;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 pitch = settings.cellSize + settings.spacing;
    const auto span = [pitch](int across, int down) {
        return pitch * Vec2{static_cast<float>(across), static_cast<float>(down)};
    };

    const float width = Object().Size().x;
    // The last column needs no gap, so one is added to the width: 430 wide with cells of 100 and
    // gaps of 10 gives 440 / 110 = 4.
    const int fitting = static_cast<int>((width - margins.x + settings.spacing.x) / std::max(pitch.x, 1.0f));
    const int columns = settings.columns > 0 ? settings.columns : std::max(fitting, 1);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (Count(items) + columns - 1) / columns;
    const Vec2 block = items.empty() ? Vec2{} : span(std::min(columns, Count(items)), rows) - settings.spacing;

    // Must precede the reading of the spare room, which depends on the new height.
    if (settings.fit) Resize({width, block.y + margins.y});
    const Vec2 spare = Object().Size() - margins - block;
    const Vec2 corner = Vec2{padding.left, padding.top} + spare * Vec2{settings.align.x, 1 - settings.align.y};
    for (int i = 0; i < Count(items); ++i) {
        PlaceChild(*items[i].object, corner + span(i % columns, i / columns), settings.cellSize);
    }
}

}  // namespace henvale
