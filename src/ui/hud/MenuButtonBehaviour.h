#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class Button;
class Image;

/// One tab of the bottom menu.
class MenuButtonBehaviour final : public Component {
public:
    static constexpr const char* DISABLED_FLAG = "Disabled";

    bool startPressed = false;
    std::string pressedBoolName = "Pressed";
    Handle<SceneObject> notificationsMarker;
    Handle<Animator> animator;
    Handle<Button> button;
    Handle<Image> image;

    void SetPressed(bool pressed);
    /// A disabled tab is greyed out and takes no presses.
    void SetDisabled(bool disabled);
    /// A locked tab keeps its marker out of sight until it opens, since it has nothing to show yet.
    void SetNotificationsMarker(bool on);
    /// Whether the marker is on, seen or not.
    bool IsNotificationMarkerActive() const;

private:
    void Awake() override;
    void ShowMarker();

    bool _markerOn = false;
    bool _disabled = false;
};

}  // namespace henvale
