/*
 * Lays children out along one axis, for rows and columns alike. It first adds up the fixed lengths
 * and gaps, then shares what is left among the flexible children or, if there are none, uses it
 * for alignment.
 */
#include "platform/controls/LineLayout.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace henvale {

void LineLayout::Arrange(const std::vector<Item>& items) {
    // Worked out as a row, with x along the line and y across it. Turning a vector twice gives it back.
    const auto turn = [this](Vec2 v) { return _axis == Axis::HORIZONTAL ? v : Vec2{v.y, v.x}; };
    const Insets& padding = settings.padding;
    const Vec2 corner = turn({padding.left, padding.top});
    const Vec2 margins = corner + turn({padding.right, padding.bottom});
    // Alignment counts upwards but placement downwards, hence the flipped y.
    const Vec2 align = turn({settings.align.x, 1 - settings.align.y});

    float length = settings.spacing * static_cast<float>(std::max(Count(items) - 1, 0));
    float totalFlex = 0;
    for (const Item& item : items) {
        if (item.flex > 0) {
            totalFlex += item.flex;
        } else {
            length += turn(item.object->sizeDelta).x;
        }
    }

    // With fit the object is just as long as its fixed children, gaps and padding, which leaves
    // flexible children no length.
    if (settings.fit) Resize(turn({length + margins.x, turn(Object().Size()).y}));
    const Vec2 room = turn(Object().Size()) - margins;
    const float spare = room.x - length;

    float along = totalFlex > 0 ? 0 : spare * align.x;
    for (const Item& item : items) {
        Vec2 size = turn(item.object->sizeDelta);
        // With 300 to spare, flexes of 1 and 2 get 100 and 200. If the fixed children already
        // overflow, they get zero.
        if (item.flex > 0) size.x = std::max(spare, 0.0f) * item.flex / totalFlex;
        if (settings.stretch) size.y = room.y;
        PlaceChild(*item.object, turn(corner + Vec2{along, (room.y - size.y) * align.y}), turn(size));
        along += size.x + settings.spacing;
    }
}

}  // namespace henvale
