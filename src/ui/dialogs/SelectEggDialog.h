#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "ui/views/DialogView.h"

namespace henvale {

class LineLayout;
class ScrollView;
class SelectEggListItemBehaviour;

/// Lists every type of hen for the empty nest whose plus button was pressed, and opens at the best one on offer.
class SelectEggDialog final : public DialogView<SelectEggDialog> {
public:
    Handle<SceneObject> listItemContainer;
    Handle<ScrollView> scrollRect;
    Handle<LineLayout> layoutGroup;
    Template rowTemplate;

    std::vector<Handle<SelectEggListItemBehaviour>> eggItems;
    int bestEggIndex = 0;

    void UpdateList();

    void OnOpened() override;
    void OnClosed() override;
    void OnBackPressed() override;

private:
    Handle<SceneObject> bestEggRectTransform;
};

}  // namespace henvale
