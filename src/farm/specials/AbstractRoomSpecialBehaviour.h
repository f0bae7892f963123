#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace henvale {

class Button;
class Image;
class TransformPulse;

/// The special power of one room. It cools down, waits for as long as it has nothing to work on, and can then be
/// pressed once. Its own object stays active, so that the clock runs while other rooms are shown.
class AbstractRoomSpecialBehaviour : public Component {
public:
    static constexpr float updateFrequencyInSeconds = 0.1f;

    int roomIndex = 1;
    int roomLevel = 1;
    float specialCooldownDuration = 20;

    /// All that is seen of the special.
    Handle<SceneObject> roomSpecialObject;
    Handle<TransformPulse> pressableButtonPulse;
    Handle<SceneObject> nonPressableButtonImage;
    /// Its fill is the share of the cooldown that is left.
    Handle<Image> clockLayer;
    /// Shared by all specials.
    Handle<Button> specialButton;
    /// Optional. Holds the text of the room's level.
    Handle<SceneObject> headerPanel;
    Handle<Image> specialImage;
    Sprite specialNotReadySprite;
    Sprite specialReadySprite;

    /// Ends the cooldown at its next tick. It works once.
    bool setShortSpecialTimer = false;

    virtual void SpecialOnClick() = 0;

    /// Shows or hides the special, and starts its cooldown if it has nothing else to do.
    void EnableSpecial(bool enable);
    void ShowSpecialButton(bool show);
    /// Gives the shared button this special's state.
    void CheckReadyStatus();
    /// Greys a ready special that has lost what it works on, until that is back.
    void CheckSpecialBlockedStatus();

    bool IsSpecialReady() const { return _isSpecialReady && !blockSpecialActivation; }
    bool SpecialEffectStarted() const { return specialEffectStarted; }
    bool IsThisRoomCurrentlyActive() const;
    bool IsRoomUnlocked() const;

    virtual bool SpecialBlockedTutorial();
    void SpecialReadyTutorial();

protected:
    void Awake() override;
    void Start() override;

    virtual void StartNewTimer();
    /// Brings `blockSpecialActivation` up to date.
    virtual void BlockSpecialActivationStatus() { blockSpecialActivation = false; }
    virtual bool StartSpecialReadyTutorialIfConditionsAreRight() { return MayTeachPress(); }

    /// Without `changeReadyStatus`, only the look changes.
    void SetSpecialReady(bool ready, bool changeReadyStatus);
    /// Uses the special up, and starts the next cooldown once its effect has had that long. False while one runs.
    bool TryStartEffect(float seconds);

    bool blockSpecialActivation = true;

private:
    Routine UpdateSpecial();
    Routine WaitWhileBlocked();
    Routine WaitAndCheckSpecialReadyTutorial();
    bool MayTeachPress() const;
    void SetPressable(bool pressable);

    bool specialEffectStarted = false;
    bool _updatingSpecial = false;
    bool _checkingBlockStatus = false;
    bool _isSpecialReady = false;
    bool _specialShortTimerHasBeenSet = false;
    bool _specialTutorialWait = false;
};

}  // namespace henvale
