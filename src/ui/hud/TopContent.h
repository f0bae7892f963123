/*
 * Declares the panel with a room's controls, which slides by its base's animator flag and claims
 * the single instance on waking.
 */
#pragma once

#include "platform/scene/SingleInstance.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

class RoomBrowser;
class UpgradesViewToggle;

/// The room's controls, between the top bar and the nests.
class TopContent final : public SlidingPanel, public SingleInstance<TopContent> {
public:
    static TopContent* Instance() { return FindInstance(); }

    Handle<UpgradesViewToggle> upgradesViewToggle;
    Handle<SceneObject> nestUpgradesMultiplierButton;
    Handle<RoomBrowser> roomBrowser;
    Handle<SceneObject> roomManagerButton;

    void SetUpgradesViewToggleEnabled(bool enabled);
    // OnEnable sets neither this button nor the room manager's, so both keep the state last given
    // to them.
    void SetNestUpgradesMultiplierButtonEnabled(bool enabled);
    void ShowRoomManagerButton(bool show);

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
};

}  // namespace henvale
