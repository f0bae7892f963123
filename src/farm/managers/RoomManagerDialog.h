#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class Image;
class StarViewBehaviour;
class Text;
struct Room;

/// Presents the shown room's manager, or the next one once he can be paid, and hires him.
class RoomManagerDialog final : public DialogView<RoomManagerDialog> {
public:
    Handle<Text> managerDescription;
    Handle<Text> hireButtonLabel;
    Handle<Text> hireManagerText;
    Handle<Image> currentManagerIcon;
    Handle<Button> hireButton;
    Handle<StarViewBehaviour> starView;
    /// Shown while the next manager can be bought.
    Handle<SceneObject> managerForHirePanel;

    void OnOpened() override;
    void UpdateUI();
    void HireManagerOnClick();

private:
    static void HireNextManager(Room& room);
};

}  // namespace henvale
