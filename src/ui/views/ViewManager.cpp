/*
 * Runs the stack of open views, whose last entry is the top. OpenView takes or creates a view,
 * covers the one below, pushes the new one and tells it that it is open; CloseView pops the top,
 * destroys it and uncovers the one below. The stack holds handles that can turn null when a view
 * is destroyed elsewhere, and OnNullViewError clears those out. After a change of the stack
 * SortBars must run, since the layer of the bars depends on the top view.
 */
#include "ui/views/ViewManager.h"

#include <stdexcept>

#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/Layers.h"
#include "ui/views/ClassName.h"
#include "ui/views/ViewBase.h"

namespace henvale {

namespace {

bool IsPlayView(const ViewBase* view) {
    // Without the first test a null view would count as the play view whenever no play view
    // exists.
    return view && view == PlayView::Instance();
}

}  // namespace

void ViewManager::Awake() {
    if (const ViewManager* other = SingleInstance::Instance(); other && other != this)
        Log::Warning("multiple view managers?");
    ClaimInstance();
    disableBackButton = false;
}

void ViewManager::Update() {
    if (!Input::BackPressed() || disableBackButton) return;
    if (ViewBase* top = TopView()) top->OnBackPressed();
}

ViewBase* ViewManager::TopView() const {
    return viewStack.empty() ? nullptr : viewStack.back().Get();
}

void ViewManager::Register(const std::type_info& viewClass, std::function<void(SceneObject&)> build) {
    // The address can be kept, since a type_info lives until the program ends.
    _templates.push_back({&viewClass, {NameOfClass(viewClass), std::move(build)}});
}

const Template& ViewManager::TemplateOf(const std::type_info& viewClass) const {
    for (const ViewTemplate& entry : _templates) {
        // Compares the types themselves, as one class may have type_info objects at several
        // addresses. The first match wins, so registering a class again does not replace its
        // template.
        if (*entry.viewClass == viewClass) return entry.recipe;
    }
    Log::Error("ViewManager does not find prefab for: {}", NameOfClass(viewClass));
    throw std::runtime_error("missing component");
}

ViewBase& ViewManager::Create(const std::type_info& viewClass) {
    SceneObject& object = OpenDialog(TemplateOf(viewClass));
    auto* view = object.Get<ViewBase>();
    // The match is exact: a template that carries a class derived from the wanted one is refused
    // too, and the object already made is destroyed.
    if (!view || typeid(*view) != viewClass) {
        object.Destroy();
        throw std::runtime_error("the template carries no " + NameOfClass(viewClass));
    }
    return *view;
}

SceneObject& ViewManager::OpenDialog(const Template& dialog) {
    return Instantiate(dialog, &Object());
}

void ViewManager::OpenView(const std::type_info& viewClass, ViewBase* view, bool closePrevious) {
    try {
        // Comes first because a missing template throws here, before the view below is covered or
        // the stack changes.
        ViewBase& opened = view ? *view : Create(viewClass);
        if (!viewStack.empty()) {
            if (ViewBase* top = TopView()) {
                if (closePrevious) Conceal(*top);
                top->SetCovered(true);
            } else if (closePrevious) {
                OnNullViewError(true);
            }
        }
        viewStack.emplace_back(opened);
        // Must follow the covering of the old top: a view that is opened while already on top is
        // both, and would otherwise stay covered.
        opened.SetCovered(false);
        // A view that is shown a second time must also be drawn, and touched, before those opened in between.
        if (view && !IsPlayView(view)) opened.Object().SetAsLastSibling();
        Reveal(opened);
        // By now the view is active and on the stack, so it already counts as the top view inside
        // its own OnOpened.
        opened.OnOpened();
        AnalyticsManager::LogClickedUIButton(opened.Object().name);
    } catch (const std::exception& failure) {
        Log::Error("ViewManager.OpenView ERROR. Stacktrace: {}", failure.what());
    }
    SortBars();
}

void ViewManager::CloseView() {
    if (IsPlayView(TopView())) {
        Log::Error("ViewManager.CloseView: Tried to close PlayView. Not allowing this.");
        return;
    }
    try {
        PopTopView();
        if (ViewBase* top = TopView()) {
            Reveal(*top);
            top->SetCovered(false);
        } else if (!viewStack.empty()) {
            OnNullViewError(false);
        }
    } catch (const std::exception& failure) {
        Log::Error("ViewManager.CloseView ERROR. Stacktrace: {}", failure.what());
        OnNullViewError(false);
    }
    SortBars();
    if (PlayView* playView = PlayView::Instance()) playView->CheckOnTopAfterDelay();
}

void ViewManager::PopTopView() {
    if (viewStack.empty()) return;
    ViewBase* view = TopView();
    viewStack.pop_back();
    if (!view) return;

    // A view that was opened twice has two entries, and both must go with its object. From play,
    // shop, quest, shop the pop leaves play, shop, quest, and this leaves play, quest.
    std::erase_if(viewStack, [view](const Handle<ViewBase>& entry) { return entry.Get() == view; });
    // Doomed first, so that a dialog which shows its own class as it closes gets a new one.
    view->Object().Destroy();
    view->OnClosed();
}

void ViewManager::Conceal(ViewBase& view) {
    if (IsPlayView(&view)) {
        PlayView::Instance()->MakeVisible(false);
    } else {
        view.Object().SetActive(false);
    }
}

void ViewManager::Reveal(ViewBase& view) {
    view.Object().SetActive(true);
    if (IsPlayView(&view) && std::exchange(_playViewConcealed, false)) PlayView::Instance()->MakeVisible(true);
}

void ViewManager::OnNullViewError(bool open) {
    // Null entries go first, so that TopView gives the topmost view that still exists: play, null,
    // null becomes play, with 2 cleared.
    const auto cleared = std::erase_if(viewStack, [](const Handle<ViewBase>& entry) { return !entry; });
    ViewBase* top = TopView();
    // Walks a copy, so the loop stays valid even if concealing a view changes the stack.
    for (ViewBase* view : std::vector(viewStack)) {
        if (!view || view == top) continue;
        Conceal(*view);
        if (IsPlayView(view)) _playViewConcealed = true;
    }
    if (!open && top) Reveal(*top);
    Log::Warning("WARNING: Tried to {} a null / destroyed View. Cleared {} null Views. Disabled the other views.",
                 open ? "open" : "close", cleared);
}

void ViewManager::AddBar(SceneObject& bar) {
    _bars.emplace_back(bar);
    SortBars();
}

void ViewManager::SortBars() {
    const ViewBase* top = TopView();
    // An empty stack or a destroyed top counts as a view that does not leave the bars usable.
    const char* layer = top && top->leavesBarsUsable ? Layers::BARS : Layers::HUD;
    for (SceneObject* bar : _bars) {
        if (bar) bar->SetSortingLayer(layer);
    }
}

}  // namespace henvale
