#pragma once

#include "platform/scene/ClassWide.h"
#include "platform/scene/Component.h"

namespace henvale {

class BlockTapsLayer;
class Image;
class Text;
class TutorialPointerBehaviour;
struct QuestData;

/// Shows one tutorial step over everything else. It takes the player's touches, passes them on to the step's
/// target, and tells the quest manager when the step is done.
class TutorialStepOverlay final : public Component {
public:
    /// Real seconds before a step takes touches, so that a player who was tapping away does not skip it.
    static constexpr float TAP_DELAY = 0.75f;

    Handle<SceneObject> characterObject;
    Handle<Text> characterName;
    Handle<Image> characterAvatar;
    Handle<Text> itemTitle;
    Handle<Text> itemDescription;
    Handle<TutorialPointerBehaviour> handPointer;
    Handle<BlockTapsLayer> blockTapsLayer;
    /// Holds the panel, and fills the upper or the lower half of the screen.
    Handle<SceneObject> verticalAlign;
    Handle<SceneObject> tapArea;

    static bool IsOpen();
    /// Forgets an overlay that went away with its scene.
    static void ClearOpenFlag() { _isOpen = false; }

    void Show();
    /// Shown but empty: it takes every touch, and shows nothing until a step is set.
    void ShowBlockingOnly();
    void Hide();
    void SetItem(const QuestData* data);

    /// The step shown, and what it points at. Either may be null.
    const QuestData* Item() const { return item; }
    SceneObject* ClickableObject() const;

    // The tap area's touches
    void OnProceedPressed();
    void PointerEnterEvent();
    void PointerExitEvent() {}
    void PointerDownEvent();
    void PointerUpEvent();

    void OnWaitComplete();

private:
    void OnEnable() override;

    void UpdateUI();
    void ShowCharacter();
    void FollowTarget();
    SceneObject* FindPointedObject() const;
    void SetClickableObject();
    void SetBlockTapsLayer();
    void UpdateVerticalAlign();
    Routine ShowTapsAreaWithDelay(float delay);
    Routine Poll();
    bool HasAwaitedObjectSpawned() const;

    SceneObject* FindClickTarget() const;
    void EmulateClick();
    void EmulateDownTap(bool tapStarted);
    void ReleaseHeldObject();
    void ResumeTimers() const;

    static inline ClassWide<bool> _isOpen;

    const QuestData* item = nullptr;
    Handle<SceneObject> clickableObject;
    /// Has been told that a finger is on it, and must be told when that ends.
    Handle<SceneObject> _heldObject;
    bool _waitingForSpawn = false;
};

}  // namespace henvale
