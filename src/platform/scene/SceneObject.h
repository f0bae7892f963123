#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace henvale {

class CanvasGroup;
class Graphic;

enum class Include { ACTIVE_ONLY, INACTIVE };
/// What stays the same when an object gets a new parent.
enum class Keep { LOCAL_POSITION, WORLD_POSITION };

/// A node of the scene's ordered tree: a named rectangle that carries components. The parent owns it; whatever
/// outlives a call refers to it through a Handle.
class SceneObject final : public Handled, public RectTransform {
public:
    ~SceneObject();

    std::string name;
    std::string tag;
    bool clipsChildren = false;  ///< Descendants are drawn and touched only inside this rectangle.

    // Tree

    SceneObject& AddChild(std::string childName);
    /// Null for a root object.
    SceneObject* Parent() const;
    /// A snapshot, so that the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return Count(_children); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// The first descendant of that name, active or not.
    SceneObject* FindChild(std::string_view childName) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Becomes the last child of `parent`, or a root object for null.
    void SetParent(SceneObject* parent, Keep keep = Keep::WORLD_POSITION);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Life

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return _activeInTree; }
    /// Takes effect at the end of the frame; the caller runs on.
    void Destroy();
    /// Runs the hooks and leaves the tree at once. The memory lasts out the frame, so the caller may be inside it.
    void DestroyImmediate();
    /// True from `Destroy` on, also for the descendants.
    bool IsBeingDestroyed() const;
    /// Makes this a root object that scene loads leave alone.
    void KeepAcrossScenes();

    // Components

    /// While a template is being built the hooks wait for its end; otherwise `Awake` runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        return static_cast<T*>(FindComponent(&As<T>));
    }
    /// Searches this object and then its descendants, in tree order.
    template <class T>
    T* GetInChildren(Include include = Include::ACTIVE_ONLY) const {
        return static_cast<T*>(FindComponentBelow(&As<T>, include));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ACTIVE_ONLY) const {
        std::vector<T*> found;
        VisitComponents(include, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    /// Searches this object and then its ancestors.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    // Placing, for templates. Each returns the object, so that calls chain.

    /// Puts the centre at `offset` from the given point of the parent.
    SceneObject& Place(Vec2 offset, Vec2 size = {}, Vec2 anchor = Anchor::CENTRE);
    /// Puts this rectangle's `anchor` point at `offset` from the same point of the parent, and pivots there.
    SceneObject& Pin(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    SceneObject& Stretch(Insets insets = {});
    /// Fills the part of the parent between two anchors, less the insets.
    SceneObject& Stretch(Vec2 lowerAnchor, Vec2 upperAnchor, Insets insets = {});

    // Space. Screen points are canvas units from the lower left corner; the world is described in Screen.h.

    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// False for a bare point, such as a particle effect.
    bool HasRect() const { return !LocalRect().IsEmpty(); }
    Affine LocalToScreen() const;
    Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }
    Vec2 ScreenPosition() const { return LocalToScreen().origin; }
    void SetScreenPosition(Vec2 point);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);

    // Drawing order: by sorting layer, then sorting order, then tree order. Both are inherited until set.

    /// One of the app's sorting layers; an empty name inherits again.
    void SetSortingLayer(std::string_view layerName);
    std::string_view SortingLayer() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingOrder() const;

    // Physics

    /// The index of the physics layer, which decides what this object's colliders meet.
    int Layer() const { return _layer; }
    /// One of the app's physics layers.
    void SetLayer(std::string_view layerName);
    /// Calls `OnCollisionEnter` of the enabled components.
    void NotifyCollision(SceneObject& other);

private:
    friend class CanvasGroup;
    friend class Component;
    friend class DrawList;
    friend class Graphic;
    friend class Stage;

    /// Null where the component is not of the wanted type.
    using Cast = void* (*)(Component&);
    template <class T>
    static void* As(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    SceneObject(std::string objectName, SceneObject* parent);
    void Adopt(Component* component);
    void* FindComponent(Cast cast) const;
    void* FindComponentBelow(Cast cast, Include include) const;
    void VisitComponents(Include include, const std::function<void(Component&)>& visit) const;
    std::unique_ptr<SceneObject> LeaveParent();
    Rect ParentRect() const;

    SceneObject* _parent;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Graphic*> _graphics;
    CanvasGroup* _group = nullptr;
    std::optional<int> _sortingLayer;
    std::optional<int> _sortingOrder;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInTree = true;
    bool _doomed = false;
    bool _ending = false;
    bool _keptAcrossScenes = false;
};

}  // namespace henvale
