#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Image;
struct Room;

/// The portrait of the shown room's manager. Once in a run of the app, it marks that the next one can be afforded.
class RoomManagerSlotBehaviour final : public Component, public SingleInstance<RoomManagerSlotBehaviour> {
public:
    static inline ClassWide<bool> hasNotificationBeenShownInThisSession;
    static inline ClassWide<int> notificationRoomIndex{-1};

    Handle<Image> managerIcon;
    Sprite emptySlotIcon;
    Handle<SceneObject> slotEmptyText;
    Handle<SceneObject> notificationMarker;

    void UpdateRoomManagerSlotStatus(const Room* room);
    void PlayViewSlotOnClick();
    /// Managers are not hired from the upgrade view.
    void UpgradeViewSlotOnClick() {}

private:
    void Awake() override { ClaimInstance(); }
    /// Rooms may have been changed while the slot was hidden.
    void OnEnable() override;
};

}  // namespace henvale
