#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

/// Lists the farm-wide upgrades, then the profit multipliers.
class UpgradesDialog final : public DialogView<UpgradesDialog> {
public:
    Handle<SceneObject> listItemContainer;
    Template upgradeRowTemplate;
    Template multiplierRowTemplate;

    void OnOpened() override;
    void OnClosed() override;

    /// Makes all rows anew.
    void UpdateList();
    void UpdateListRightAway() { UpdateList(); }

private:
    Routine UpdateListAtEndOfFrame();
};

}  // namespace henvale
