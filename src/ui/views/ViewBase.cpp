/*
 * Tracks whether a view is open and works out whether it is uppermost. The open flag follows
 * OnOpened and OnClosed, and IsUppermost combines it with the manager's stack and the state of the
 * overlays. The delayed check stores that answer and calls a virtual hook when it is true.
 */
#include "ui/views/ViewBase.h"

#include "platform/scene/SceneObject.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/audio/AudioController.h"
#include "ui/views/ClassName.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

constexpr double ON_TOP_CHECK_DELAY = 0.1;

}  // namespace

void ViewBase::OnOpened() {
    PlaySound(openSound);
    _isOpen = true;
}

void ViewBase::OnClosed() {
    _isOpen = false;
}

void ViewBase::CheckOnTopAfterDelay() {
    StartRoutine(AwaitOnTop());
}

void ViewBase::SetOnTopAfterDelay(bool onTop) {
    onTopAfterDelay = onTop;
    if (onTop) OnTopAfterDelayOnTrue();
}

void ViewBase::SetCovered(bool covered) {
    for (const Handle<SceneObject>& part : hiddenWhileCovered) {
        if (part) part->SetActive(!covered);
    }
}

std::string ViewBase::ClassName() const {
    // On a dereferenced polymorphic object typeid gives the derived class, not ViewBase.
    return NameOfClass(typeid(*this));
}

bool ViewBase::IsUppermost() const {
    const ViewManager* views = ViewManager::Instance();
    return _isOpen && views && views->TopView() == this && !TempMissionOverlay::isAnyMissionOverlayOpen &&
           !TutorialStepOverlay::IsOpen();
}

Routine ViewBase::AwaitOnTop() {
    // A second request is dropped but still served: one made at 0.06 seconds is answered by the
    // check at 0.1, which reads the state only after its wait.
    if (_checkingOnTopAfterDelay) co_return;
    const ScopedFlag checking(_checkingOnTopAfterDelay);
    co_await Seconds(ON_TOP_CHECK_DELAY);
    SetOnTopAfterDelay(IsUppermost());
}

}  // namespace henvale
