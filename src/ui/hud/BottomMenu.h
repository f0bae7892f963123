#pragma once

#include <optional>

#include "platform/scene/SingleInstance.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

class MenuButtonBehaviour;

/// The four tabs. Each opens its dialog in place of the others', or closes it.
class BottomMenu final : public SlidingPanel, public SingleInstance<BottomMenu> {
public:
    enum class BottomMenuButtons { SHOP, UPGRADES, TASKS, MENU };

    Handle<MenuButtonBehaviour> shopButton;
    Handle<MenuButtonBehaviour> upgradesButton;
    Handle<MenuButtonBehaviour> tasksButton;
    Handle<MenuButtonBehaviour> menuButton;

    static void SetButtonPressed(BottomMenuButtons button, bool pressed);
    /// Closes the dialogs of all tabs, or of all but one.
    static void CloseTabs(std::optional<BottomMenuButtons> kept = std::nullopt);

    MenuButtonBehaviour& GetMenuButton(BottomMenuButtons button) const;
    void SetButtonEnabled(BottomMenuButtons button, bool enabled);
    void SetNotificationsMarker(BottomMenuButtons button, bool on);
    bool IsNotificationMarkerActive(BottomMenuButtons button) const;

    void OnShopButtonPressed();
    void OnUpgradesButtonPressed();
    void OnTasksButtonPressed();
    void OnMenuButtonPressed();

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;

    template <class Dialog>
    void ToggleTab(BottomMenuButtons button);
};

}  // namespace henvale
