#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace henvale {

/// The components that want one per-frame hook. They may join and leave while it runs.
class TickList {
public:
    TickList(int tick, void (Component::*hook)(), const char* hookName) : _tick(tick), _hook(hook), _name(hookName) {}

    void SetListed(Component& component, bool listed);
    /// Calls the hook of everyone who was listed when the run began and still is.
    void Run();

private:
    void CloseGaps();

    int _tick;
    void (Component::*_hook)();
    const char* _name;
    std::vector<Component*> _components;  ///< Null where one has left.
    bool _hasGaps = false;
};

}  // namespace henvale
