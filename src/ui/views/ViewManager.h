#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"

namespace henvale {

class ViewBase;

/// Holds the stack of open views, makes them from their templates as its children, and routes the back key.
class ViewManager final : public Component, public SingleInstance<ViewManager> {
public:
    static constexpr const char* OBJECT_NAME = "ViewManager";

    bool disableBackButton = false;

    static ViewManager* Instance() { return FindInstance(); }

    /// Gives the view class T its template, which is named for the class.
    template <class T>
    void Register(std::function<void(SceneObject& root)> build) {
        Register(typeid(T), std::move(build));
    }

    /// Pushes `view`, or for null a new one from the template of `viewClass`.
    void OpenView(const std::type_info& viewClass, ViewBase* view, bool closePrevious);
    /// Closes the top view, unless that is the play screen.
    void CloseView();
    /// Makes a copy of a template as a child, without stacking or opening it.
    SceneObject& OpenDialog(const Template& dialog);

    int CurrentViewCount() const { return Count(viewStack); }
    /// Null when the stack is empty or its top has been destroyed.
    ViewBase* TopView() const;
    /// Bottom first.
    const std::vector<Handle<ViewBase>>& ViewStack() const { return viewStack; }

    /// Keeps `bar` above the dialogs while the top view leaves the bars usable, and below them otherwise.
    void AddBar(SceneObject& bar);

private:
    struct ViewTemplate {
        const std::type_info* viewClass;
        Template recipe;
    };

    void Awake() override;
    void Update() override;

    void Register(const std::type_info& viewClass, std::function<void(SceneObject& root)> build);
    const Template& TemplateOf(const std::type_info& viewClass) const;
    ViewBase& Create(const std::type_info& viewClass);
    void PopTopView();
    void Conceal(ViewBase& view);
    void Reveal(ViewBase& view);
    void OnNullViewError(bool open);
    void SortBars();

    std::vector<Handle<ViewBase>> viewStack;
    std::vector<ViewTemplate> _templates;
    std::vector<Handle<SceneObject>> _bars;
    bool _playViewConcealed = false;
};

}  // namespace henvale
