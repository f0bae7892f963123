#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class Image;
class StarViewBehaviour;
class Text;
struct AudioEventData;
struct Room;
struct RoomManagerData;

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
    /// Covers the dialog for a moment after a hire, with the new manager; optional. A tap cuts it short.
    Handle<SceneObject> hiredPanel;
    Handle<Image> hiredManagerIcon;
    Handle<Text> hiredManagerText;
    const AudioEventData* hiredSound = nullptr;
    float hiredSeconds = 1.8f;

    void OnOpened() override;
    void UpdateUI();
    void HireManagerOnClick();
    void EndCelebration();

private:
    /// Whether the next manager was hired.
    static bool HireNextManager(Room& room);
    void Celebrate(const RoomManagerData& hired);

    RoutineId _celebration;
};

}  // namespace henvale
