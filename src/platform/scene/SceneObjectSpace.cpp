// Where a scene object is: its rectangle, its place in the drawing order and its physics layer.

#include "platform/device/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

SceneObject& SceneObject::Place(Vec2 offset, Vec2 size, Vec2 anchor) {
    Pin(anchor, offset, size);
    // Must follow Pin, which sets the pivot to the anchor as well.
    pivot = Anchor::CENTRE;
    return *this;
}

SceneObject& SceneObject::Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
    sizeDelta = size;
    return *this;
}

SceneObject& SceneObject::Stretch(Insets insets) {
    return Stretch(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, insets);
}

SceneObject& SceneObject::Stretch(Vec2 lowerAnchor, Vec2 upperAnchor, Insets insets) {
    anchorMin = lowerAnchor;
    anchorMax = upperAnchor;
    // The size is relative to the anchored area, so insets make it negative. With left 10, right
    // 30 and a pivot of 0.5, sizeDelta.x is -40 and position.x is 10 - 20 = -10. The pivot in
    // force at this call is used, so set it first.
    sizeDelta = -Vec2{insets.left + insets.right, insets.bottom + insets.top};
    position = Vec2{insets.left, insets.bottom} + sizeDelta * pivot;
    return *this;
}

Rect SceneObject::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect{};
}

Rect SceneObject::LocalRect() const {
    // Anchors that coincide span none of the parent, so an empty rectangle will do and the walk up
    // the tree ends here.
    return RectIn(anchorMin == anchorMax ? Rect{} : ParentRect());
}

Affine SceneObject::LocalToScreen() const {
    const Affine toParent = ToParent(ParentRect());
    // The object's own transform applies first, then those of its ancestors, from the nearest
    // outwards.
    return _parent ? _parent->LocalToScreen() * toParent : toParent;
}

void SceneObject::SetScreenPosition(Vec2 point) {
    // The position is an offset from the anchor point in the parent's space, hence the inverse and
    // the subtraction. An object without a parent stays where it is.
    if (_parent) position = _parent->LocalToScreen().Inverse().Apply(point) - AnchorPointIn(ParentRect());
}

Vec2 SceneObject::WorldPosition() const {
    return Camera::ScreenToWorld(ScreenPosition());
}

void SceneObject::SetWorldPosition(Vec2 point) {
    SetScreenPosition(Camera::WorldToScreen(point));
}

void SceneObject::SetSortingLayer(std::string_view layerName) {
    // Clearing first means that an unknown name leaves the object inheriting its layer, whereas
    // SetLayer keeps the old one.
    _sortingLayer.reset();
    const auto& layers = Engine::Current().Definition().sortingLayers;
    for (int i = 0; i < Count(layers); ++i) {
        if (layers[i] == layerName) _sortingLayer = i;
    }
    if (!_sortingLayer && !layerName.empty()) Log::Error("No sorting layer \"{}\" for \"{}\".", layerName, name);
}

std::string_view SceneObject::SortingLayer() const {
    if (!_sortingLayer && _parent) return _parent->SortingLayer();
    // Reached with a layer of its own or at the top of the tree, where the first layer is the
    // default, so the list must not be empty.
    return Engine::Current().Definition().sortingLayers[_sortingLayer.value_or(0)];
}

int SceneObject::SortingOrder() const {
    // An order of 0 that was set explicitly still counts as set and ends the search upwards.
    return !_sortingOrder && _parent ? _parent->SortingOrder() : _sortingOrder.value_or(0);
}

void SceneObject::SetLayer(std::string_view layerName) {
    const auto& layers = Engine::Current().Definition().physicsLayers;
    for (int i = 0; i < Count(layers); ++i) {
        if (layers[i].name != layerName) continue;
        _layer = i;
        return;
    }
    Log::Error("No physics layer \"{}\" for \"{}\".", layerName, name);
}

}  // namespace henvale
