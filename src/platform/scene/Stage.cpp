/*
 * Turns changes in the object tree into component hooks. Refresh settles the activity flags and
 * then lets RunHooks compare each component's state with what it should be, unless a Build is
 * under way, which holds the hooks back until the outermost one ends. Live components wait in
 * _unstarted for Start and only then join the tick lists. Destruction runs the last hooks and
 * detaches the objects, which EndFrame frees.
 */
#include "platform/scene/Stage.h"

#include "platform/device/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Guarded.h"

namespace henvale {

template <class Visit>
void Stage::ForEachObject(SceneObject& top, Visit&& visit) {
    visit(top);
    for (const auto& child : top._children) ForEachObject(*child, visit);
}

// Hooks reshape the tree as they please, so they are called from a snapshot of it.
template <class Visit>
void Stage::ForEachComponent(SceneObject& top, Visit visit) {
    // A hook may begin another visit, which pushes onto the same vector and cuts it back to its
    // own start. Indices survive the reallocation this can cause; iterators would not.
    const std::size_t first = _visiting.size();
    ForEachObject(top, [this](SceneObject& object) {
        for (const auto& component : object._components) _visiting.push_back(component.get());
    });
    for (std::size_t i = first, end = _visiting.size(); i < end; ++i) visit(*_visiting[i]);
    _visiting.resize(first);
}

Stage::Stage()
    : _root("Screen", nullptr),
      _ticks{{{Component::FIXED_UPDATE, &Component::FixedUpdate, "FixedUpdate"},
              {Component::UPDATE, &Component::Update, "Update"},
              {Component::LATE_UPDATE, &Component::LateUpdate, "LateUpdate"}}} {}

Stage& Stage::Current() {
    return Engine::Current().Objects();
}

void Stage::Build(SceneObject& root, const std::function<void()>& build) {
    // HoldsBack also notes a root that lies outside the tree being built, so that a nested build
    // elsewhere gets its hooks at the end too.
    const bool outermost = !HoldsBack(root);
    if (outermost) _building = &root;
    try {
        build();
    } catch (const std::exception& failure) {
        // What was built before the exception stays, and its hooks still run below.
        Log::Error("Exception while building \"{}\": {}", root.name, failure.what());
    }
    if (!outermost) return;

    // Must be cleared before the refreshes, which would otherwise be held back again. The list is
    // taken out first because their hooks may start a new build and fill it anew.
    _building = nullptr;
    const std::vector<SceneObject*> changed = std::exchange(_changedWhileBuilding, {});
    Refresh(root);
    for (SceneObject* object : changed) Refresh(*object);
}

void Stage::CopyContents(const SceneObject& original, SceneObject& copy) {
    static_cast<RectTransform&>(copy) = original;
    copy.tag = original.tag;
    copy.clipsChildren = original.clipsChildren;
    copy._sortingLayer = original._sortingLayer;
    copy._sortingOrder = original._sortingOrder;
    copy._layer = original._layer;
    copy.SetActive(original._activeSelf);
    for (const auto& component : original._components) component->CopyTo(copy);
    for (const SceneObject* child : original.Children()) {
        // The copy may lie inside the original, as when an object is duplicated under itself.
        // Skipping the branch that holds it keeps it from copying itself without end.
        if (!copy.IsWithin(*child)) CopyContents(*child, copy.AddChild(child->name));
    }
}

bool Stage::HoldsBack(SceneObject& object) {
    if (_building && !object.IsWithin(*_building)) _changedWhileBuilding.push_back(&object);
    return _building != nullptr;
}

void Stage::UpdateActivity(SceneObject& top) {
    ForEachObject(top, [](SceneObject& object) {
        // Parents are visited before their children, so this flag is already up to date.
        const bool parentActive = !object._parent || object._parent->_activeInTree;
        object._activeInTree = object._activeSelf && parentActive && !object._ending;
        if (object._activeInTree) return;
        for (const auto& component : object._components) component->StopAllRoutines();
    });
}

void Stage::Refresh(SceneObject& object) {
    // The flags change at once even during a build; only the hooks wait.
    UpdateActivity(object);
    if (!HoldsBack(object)) ForEachComponent(object, [this](Component& component) { RunHooks(component); });
}

void Stage::Refresh(Component& component) {
    if (!HoldsBack(component.Object())) RunHooks(component);
}

void Stage::RunHooks(Component& component) {
    const auto isActive = [&component] { return component.Object()._activeInTree && !component._ending; };
    // The flag is set before the call, so Awake runs once even if it triggers another refresh. An
    // inactive component keeps it false and wakes when first activated.
    if (isActive() && !std::exchange(component._awake, true)) {
        Guarded(component, "Awake", [&] { component.Awake(); });
    }

    // Checked afresh, since Awake may have deactivated the object or disabled the component.
    const bool live = isActive() && component._enabled;
    if (live == component._live) return;
    // Set before the hooks, so that a refresh from inside one compares against the new state.
    component._live = live;
    Relist(component);
    if (live) {
        // A component switched off and on before its Start is entered twice; RunStarts skips the
        // second entry by its _started flag.
        if (!component._started) _unstarted.emplace_back(component);
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Stage::Relist(Component& component) {
    // Requiring _started keeps a component's ticks from coming before its Start.
    const bool ticking = component._live && component._started && component._updating;
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        _ticks[tick].SetListed(component, ticking && component._hasTick[tick]);
    }
}

void Stage::RunStarts() {
    // NOLINTNEXTLINE(modernize-loop-convert): a Start may make more objects, which start in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        // A component that is not live now keeps _started false and is entered again when it next
        // goes live.
        if (!component || !component->_live || std::exchange(component->_started, true)) continue;
        Relist(*component);
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    _unstarted.clear();
}

void Stage::Run(Component::Tick tick) {
    // Starts run before each kind of tick, so an object made in Update has started by LateUpdate.
    RunStarts();
    _ticks[tick].Run();
}

void Stage::NotifyPause(bool paused) {
    ForEachComponent(_root, [paused](Component& component) {
        // Tested at the moment of the call, because an earlier component's hook may have switched
        // this one off.
        if (component._live) Guarded(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void Stage::NotifyQuit() {
    ForEachComponent(_root, [](Component& component) {
        if (component._live) Guarded(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

void Stage::End(Component& component) {
    if (std::exchange(component._ending, true)) return;
    // With _ending set the component no longer counts as active, so a live one gets OnDisable
    // here, ahead of OnDestroy.
    RunHooks(component);
    if (component._awake) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

void Stage::DestroyNow(std::span<SceneObject* const> objects) {
    // Each step covers all the objects before the next begins: everything is marked inactive, then
    // come the OnDisable hooks, then OnDestroy, and only then are objects detached.
    for (SceneObject* object : objects) {
        object->_ending = true;
        UpdateActivity(*object);
    }
    for (SceneObject* object : objects) ForEachComponent(*object, [this](Component& each) { RunHooks(each); });
    for (SceneObject* object : objects) ForEachComponent(*object, [this](Component& each) { End(each); });
    for (SceneObject* object : objects) {
        ForEachObject(*object, [](SceneObject& dead) {
            dead._ending = true;
            dead.Expire();
            for (const auto& component : dead._components) component->Expire();
        });
        if (object->_parent) _deadObjects.push_back(object->LeaveParent());
    }
}

void Stage::RemoveNow(Component& component) {
    End(component);
    SceneObject& object = component.Object();
    // The object's plain pointers to the component have to go before the last line, which frees
    // it.
    std::erase(object._graphics, &component);
    if (object._group == &component) object._group = nullptr;
    std::erase_if(object._components, [&component](const auto& owned) { return owned.get() == &component; });
}

void Stage::ClearScene() {
    // A dying object may make another, which has to go too.
    while (true) {
        std::vector<SceneObject*> leaving = _root.Children();
        std::erase_if(leaving, [](const SceneObject* object) { return object->_keptAcrossScenes; });
        if (leaving.empty()) break;
        DestroyNow(leaving);
    }
    EndFrame();
}

void Stage::EndFrame() {
    // Hooks may doom more while these go, so the lists are taken out before looping and checked
    // again until both are empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Handle<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            // The handle is empty if the object has already gone, for instance along with its
            // parent.
            if (object) object->DestroyImmediate();
        }
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) RemoveNow(*component);
        }
    }
    _deadObjects.clear();
}

}  // namespace henvale
