#pragma once

#include <array>
#include <span>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TickList.h"

namespace henvale {

/// Owns the tree of objects and decides when each hook runs. The engine's own; games use Scene and SceneObject.
///
/// Nothing is freed before `EndFrame`, so a plain pointer taken during a frame is safe for the rest of it.
class Stage {
public:
    Stage();

    static Stage& Current();
    SceneObject& Root() { return _root; }

    /// Runs `build` with all hooks held back, then the hooks of what it made under `root`, in tree order.
    void Build(SceneObject& root, const std::function<void()>& build);
    static void CopyContents(const SceneObject& original, SceneObject& copy);

    /// Brings a subtree in line with a change of its activity or its parent.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    void Relist(Component& component);

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(std::span<SceneObject* const> objects);
    /// Destroys every root object that is not kept across scenes.
    void ClearScene();

    void RunStarts();
    void RunFixedUpdates() { Run(Component::FIXED_UPDATE); }
    void RunUpdates() { Run(Component::UPDATE); }
    void RunLateUpdates() { Run(Component::LATE_UPDATE); }
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Carries out the frame's destructions and frees the dead.
    void EndFrame();

private:
    template <class Visit>
    static void ForEachObject(SceneObject& top, Visit&& visit);
    template <class Visit>
    void ForEachComponent(SceneObject& top, Visit visit);

    static void UpdateActivity(SceneObject& top);
    bool HoldsBack(SceneObject& object);
    void RunHooks(Component& component);
    void End(Component& component);
    void RemoveNow(Component& component);
    void Run(Component::Tick tick);

    SceneObject _root;
    std::array<TickList, Component::TICK_COUNT> _ticks;
    std::vector<Component*> _visiting;  ///< A stack of snapshots, one for each visit under way.
    SceneObject* _building = nullptr;
    std::vector<SceneObject*> _changedWhileBuilding;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
};

}  // namespace henvale
