#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/SingleInstance.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewManager.h"

namespace henvale {

/// Gives the view class T its one instance and the class-wide calls by which the game opens and tests it.
/// A class that overrides `Awake` calls its base's first.
template <class T, class Base = ViewBase>
class View : public Base, public SingleInstance<T> {
public:
    static void Open(bool closePrevious) {
        if (ViewManager* views = ViewManager::Instance()) views->OpenView(typeid(T), Live(), closePrevious);
    }

    /// Closes the view on top of the stack, whichever that is, provided that an instance of T exists.
    static void Close() {
        ViewManager* views = ViewManager::Instance();
        if (views && Live()) views->CloseView();
    }

    static bool IsOpen() {
        const View* view = View::Instance();
        return view && view->IsOpened();
    }

    /// Open, on top of the stack, and under neither a mission nor a tutorial.
    static bool IsOnTop() {
        const View* view = View::Instance();
        return view && view->IsUppermost();
    }

    void OnBackPressed() override { Close(); }

protected:
    void Awake() override { this->ClaimInstance(); }

private:
    /// A closed view lasts out its frame, but is neither reopened nor closed again.
    static T* Live() {
        T* view = View::Instance();
        return view && !view->Object().IsBeingDestroyed() ? view : nullptr;
    }
};

}  // namespace henvale
