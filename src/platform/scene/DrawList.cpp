/*
 * Walks the object tree with a DrawItem that gathers what each object inherits, and hands the
 * enabled graphics to a sink. Collect stores and sorts them, while HitTest keeps the frontmost one
 * that catches the point. Both order items by IsBehind and so agree on what is on top.
 */
#include "platform/scene/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace henvale {
namespace {

// Sequence numbers differ within a walk, so no two items tie and an unstable sort will do.
bool IsBehind(const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
}

bool IsParked(Vec2 screenPoint) {
    // With a design width of 100, x from -100 to 200 is kept.
    return screenPoint.x < -Screen::DESIGN_SIZE.x || screenPoint.x > 2 * Screen::DESIGN_SIZE.x;
}

}  // namespace

bool DrawItem::Catches(Vec2 screenPoint) const {
    // An object scaled to nothing has no inverse, so the determinant is tested before it is taken.
    return graphic->touchable && blocksTouches && clip.Contains(screenPoint) && toScreen.Determinant() != 0 &&
           rect.Inset(graphic->touchInsets).Contains(toScreen.Inverse().Apply(screenPoint));
}

template <class Sink>
void DrawList::Walk(const SceneObject& object, const DrawItem& parent, Sink& sink) {
    DrawItem item = parent;
    if (object._group) {
        item.alpha *= object._group->alpha;
        item.blocksTouches = item.blocksTouches && object._group->blocksTouches;
        // A transparent group that still blocks touches must be walked, or HitTest would miss it.
        if (item.alpha <= 0 && !item.blocksTouches) return;
    }
    item.toScreen = parent.toScreen * object.ToParent(parent.rect);
    if (IsParked(item.toScreen.origin)) return;
    item.rect = object.RectIn(parent.rect);
    item.layer = object._sortingLayer.value_or(parent.layer);
    item.order = object._sortingOrder.value_or(parent.order);

    for (Graphic* graphic : object._graphics) {
        item.graphic = graphic;
        if (graphic->IsActiveAndEnabled()) sink(item);
    }

    // Comes after the object's own graphics, so that only its children are clipped.
    if (object.clipsChildren) item.clip = item.clip.Intersection(item.toScreen.Bounds(item.rect));
    for (const auto& child : object._children) {
        if (child->_activeInTree) Walk(*child, item, sink);
    }
}

template <class Sink>
void DrawList::WalkScene(Sink sink) {
    int sequence = 0;
    auto numbered = [&](DrawItem& item) {
        // Numbers follow the walk: with equal layer and order, a child lies over its parent and a
        // later sibling over an earlier one.
        item.sequence = sequence++;
        sink(item);
    };
    Walk(Scene::Root(), {.clip = {{}, Screen::Size()}, .alpha = 1, .blocksTouches = true}, numbered);
}

const std::vector<DrawItem>& DrawList::Collect() {
    _items.clear();
    WalkScene([this](const DrawItem& item) { _items.push_back(item); });
    std::sort(_items.begin(), _items.end(), IsBehind);
    return _items;
}

Graphic* DrawList::HitTest(Vec2 screenPoint) {
    DrawItem top{};
    WalkScene([&](const DrawItem& item) {
        if (item.Catches(screenPoint) && (!top.graphic || IsBehind(top, item))) top = item;
    });
    return top.graphic;
}

}  // namespace henvale
