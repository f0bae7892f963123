#pragma once

#include "platform/scene/ClassWide.h"
#include "platform/scene/Scene.h"

namespace henvale {

/// Gives a component class its one instance: `class TopMenu : public Component, public SingleInstance<TopMenu>`,
/// with `ClaimInstance()` in `Awake`. The slot is a weak handle, so it empties by itself when its holder dies.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return _instance->Get(); }

protected:
    void ClaimInstance() { _instance = static_cast<T*>(this); }

    /// For classes that find themselves on first access: `static T* Instance() { return FindInstance(); }`.
    static T* FindInstance() {
        if (!Instance()) _instance = Scene::FindComponent<T>();
        return Instance();
    }

private:
    static inline ClassWide<Handle<T>> _instance;
};

}  // namespace henvale
