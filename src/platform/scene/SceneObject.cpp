/*
 * Keeps the scene's tree and the components on it. Each object owns its children and components,
 * while `_parent` is a bare pointer that must change together with the list that holds the object.
 * The current `Stage` is told of a change in activity or components once the fields here are up to
 * date, and it carries out destruction.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <array>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Stage.h"

namespace henvale {

SceneObject::SceneObject(std::string objectName, SceneObject* parent)
    : name(std::move(objectName)), _parent(parent), _activeInTree(!parent || parent->_activeInTree) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
    return *_children.emplace_back(new SceneObject(std::move(childName), this));
}

SceneObject* SceneObject::Parent() const {
    // The stage's root stays hidden: its children report null although their `_parent` is set.
    return _parent == &Stage::Current().Root() ? nullptr : _parent;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) return child.get();
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Needs a parent. Ownership moves out before the erase, which then drops an empty pointer instead
// of deleting the object. The caller must store the result.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& adopter = parent ? *parent : Stage::Current().Root();
    // An adopter inside this object would close a loop that nothing above it owns.
    if (_ending || adopter._ending || adopter.IsWithin(*this)) return;
    // Read before the move, because the same `position` lands elsewhere under another parent.
    const Vec2 screenPosition = ScreenPosition();
    adopter._children.push_back(LeaveParent());
    _parent = &adopter;
    if (keep == Keep::WORLD_POSITION) SetScreenPosition(screenPosition);
    // `_activeInTree` still dates from the old parent. An object that is itself active, moved from
    // an inactive parent to an active one, compares false with true and is refreshed.
    if (_activeInTree != (_activeSelf && adopter._activeInTree)) Stage::Current().Refresh(*this);
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    // From the back: the objects that come and go are the youngest.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    // The index is the final place: in A B C D, moving B to 3 gives A C D B, and moving D to 1
    // gives A D B C.
    const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Stage::Current().Refresh(*this);
}

void SceneObject::Destroy() {
    // Marks this object alone; descendants find out by asking upwards in `IsBeingDestroyed`. A
    // second call queues nothing.
    if (!std::exchange(_doomed, true)) Stage::Current().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    if (!_ending) Stage::Current().DestroyNow(std::array{this});
}

bool SceneObject::IsBeingDestroyed() const {
    return _doomed || _ending || (_parent && _parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    // A root object is left in place, as `SetParent` would move it behind its siblings.
    if (Parent()) SetParent(nullptr);
    _keptAcrossScenes = true;
}

void SceneObject::Adopt(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    if (auto* graphic = dynamic_cast<Graphic*>(component)) _graphics.push_back(graphic);
    if (auto* group = dynamic_cast<CanvasGroup*>(component)) _group = group;
    // Comes last, because `Awake` may run inside it and look for this component on its object.
    Stage::Current().Refresh(*component);
}

void* SceneObject::FindComponent(Cast cast) const {
    for (const auto& component : _components) {
        if (void* match = cast(*component)) return match;
    }
    return nullptr;
}

void* SceneObject::FindComponentBelow(Cast cast, Include include) const {
    if (void* match = FindComponent(cast)) return match;
    for (const auto& child : _children) {
        // Tests the child's own flag, not `_activeInTree`, so a search that starts at an inactive
        // object can still go down.
        if (!child->_activeSelf && include == Include::ACTIVE_ONLY) continue;
        if (void* match = child->FindComponentBelow(cast, include)) return match;
    }
    return nullptr;
}

// Walks the lists themselves, so `visit` must not add or remove components or children.
void SceneObject::VisitComponents(Include include, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) visit(*component);
    for (const auto& child : _children) {
        if (child->_activeSelf || include == Include::INACTIVE) child->VisitComponents(include, visit);
    }
}

void SceneObject::NotifyCollision(SceneObject& other) {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add a component, which moves the list.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        // The reference outlasts a move of the list, which holds only pointers. `count` was taken
        // before any hook ran, so a component added by one misses this collision.
        Component& component = *_components[i];
        if (component._live) Guarded(component, "OnCollisionEnter", [&] { component.OnCollisionEnter(other); });
    }
}

}  // namespace henvale
