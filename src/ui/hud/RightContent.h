#pragma once

#include "platform/scene/SingleInstance.h"
#include "ui/hud/SidePanel.h"

namespace henvale {

/// The column of the daily quest and the abilities.
class RightContent final : public SidePanel, public SingleInstance<RightContent> {
public:
    Handle<SceneObject> dailyQuestItem;

    using SidePanel::Show;
    void Show(bool show) override;
    void ShowDailyQuestItem(bool show);

private:
    void Awake() override { ClaimInstance(); }
};

}  // namespace henvale
