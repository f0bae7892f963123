/*
 * Arranges the children again only when the group's size, or the list or sizes of the children
 * that take up room, differ from what was recorded after the last arrangement.
 */
#include "platform/controls/LayoutGroup.h"

#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

bool TakesRoom(const SceneObject& child) {
    return child.IsActiveSelf() && !child.IsBeingDestroyed();
}

}  // namespace

void LayoutGroup::PlaceChild(SceneObject& child, Vec2 fromTopLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = Anchor::TOP_LEFT;
    child.sizeDelta = size;
    // Positions count upwards and refer to the pivot: a 100 by 40 child with a central pivot,
    // placed at (10, 20), gets (60, -40).
    child.position = Vec2{fromTopLeft.x, -fromTopLeft.y - size.y} + size * child.pivot;
}

void LayoutGroup::Resize(Vec2 size) {
    // Adds the difference, because sizeDelta is not the size itself when the anchors are apart.
    Object().sizeDelta += size - Object().Size();
}

bool LayoutGroup::HasChanged() const {
    const SceneObject& group = Object();
    int seen = 0;
    for (int i = 0; i < group.ChildCount(); ++i) {
        const SceneObject& child = group.Child(i);
        if (!TakesRoom(child)) continue;
        if (seen == Count(_seenChildren)) return true;
        const SeenChild& before = _seenChildren[seen++];
        if (before.object != &child || before.size != child.sizeDelta) return true;
    }
    return seen != Count(_seenChildren) || group.Size() != _seenSize;
}

bool LayoutGroup::Refresh() {
    if (!HasChanged()) return false;

    const SceneObject& group = Object();
    _items.clear();
    _seenChildren.clear();
    for (int i = 0; i < group.ChildCount(); ++i) {
        SceneObject& child = group.Child(i);
        if (!TakesRoom(child)) continue;
        // Ignored children are recorded too, so a change in their size also causes a new
        // arrangement.
        _seenChildren.push_back({child});
        const auto* item = child.Get<LayoutItem>();
        const LayoutItem::Settings treatment = item ? item->settings : LayoutItem::Settings{};
        if (!treatment.ignored) _items.push_back({&child, treatment.flex});
    }
    Arrange(_items);

    // Read only now, because Arrange may resize children and the group. Earlier values would make
    // the group's own work look like a change on the next pass.
    for (SeenChild& seen : _seenChildren) seen.size = seen.object->sizeDelta;
    _seenSize = group.Size();
    return true;
}

}  // namespace henvale
