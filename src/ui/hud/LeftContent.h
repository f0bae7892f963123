#pragma once

#include <vector>

#include "platform/scene/SingleInstance.h"
#include "ui/hud/SidePanel.h"

namespace henvale {

class GenericTimerPanel;

/// The column of gifts and offers. Their timers stand still while it is hidden.
class LeftContent final : public SidePanel, public SingleInstance<LeftContent> {
public:
    static inline ClassWide<bool> LEFT_MENU_TIMERS_ARE_PAUSED;

    Handle<SceneObject> timedGiftListItem;
    Handle<SceneObject> starterPackListItem;
    std::vector<Handle<GenericTimerPanel>> leftMenuTimers;

    using SidePanel::Show;
    void Show(bool show) override;
    void PauseTimers(bool pause);
    void SetTimedGiftActive(bool active);
    /// The offer stays away until the player has been shown the shop.
    void SetStarterPackActive(bool state, int starterPackDatabaseIndex);
    void ShowIAPOffer();

private:
    void Awake() override;
};

}  // namespace henvale
