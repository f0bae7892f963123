#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class RoomSleepParticleBehaviour;
struct Room;

/// One room's icon in the room browser.
class RoomListItemBehaviour final : public Component {
public:
    Handle<Image> roomIcon;
    Handle<SceneObject> lockedOverlay;
    Handle<SceneObject> highlightedOverlay;
    Handle<RoomSleepParticleBehaviour> chickenSleepingParticleScript;
    /// How much larger the shown room's icon is.
    float highlightedScale = 1;
    int roomIndex = 0;

    void SetItem(const Room& toRoom);
    void SetHighlighted(bool state);
    void OnPressed();
    void UseRoomSleepingParticles(bool use);
};

}  // namespace henvale
