#pragma once

#include <string_view>

#include "core/data/AbilityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

class Button;
class Image;
class Text;
class TransformPulse;

/// The button of one ability. After its last charge it stays until the effect is over, and then removes itself.
class AbilityItem final : public Component {
public:
    AbilityData::Effect abilityEffect = AbilityData::Effect::HATCH_SPEED;
    int itemsLeft = 0;
    /// The last activation has not ended yet.
    bool onCooldown = false;

    Handle<Button> abilityButton;
    Handle<Text> itemsLeftText;
    Handle<Image> abilityImage;
    /// Filled by the countdown of a timed effect.
    Handle<Image> cooldownImage;
    Handle<Image> buttonNotPressableImage;
    Handle<TransformPulse> transformPulse;
    /// The child that holds all that is seen.
    Handle<SceneObject> itemParent;
    Template floatingTextPrefab;
    AudioClip soundEffect;

    int AbilityId() const { return abilityId; }
    void UpdateItem(int id, int numberOfItems, Sprite abilitySprite, AbilityData::Effect effect, const AudioClip& sfx);

    void ActivateAbility();
    void EndCooldown() { onCooldown = false; }
    void ShowAbilityText(std::string_view abilityMessage);

    bool SpecialConditionForDisablingButton() const;
    static bool SpecialHideCondition();

private:
    void Update() override;
    void SetPressable(bool pressable);
    void CheckForAbilityTutorial();

    int abilityId = -1;
    int _tutorialChecks = 0;
    bool _destroyOnNextUpdateCycle = false;
};

}  // namespace henvale
