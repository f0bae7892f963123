#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Image;

/// The bonus egg beside the nests. The play screen switches its object on when it is due; it then takes the next kind
/// of a round robin that is saved with the game, and restarts the play screen's countdown when it goes away.
class SpecialEggBehaviour final : public Component, public SingleInstance<SpecialEggBehaviour> {
public:
    /// In the order of the round robin.
    enum class EggTypes { SOFT_REWARD, MISSION, ABILITY_REWARD, HARD_REWARD };

    static constexpr const char* TAG = "SpecialEggButton";

    Handle<Image> buttonImage;
    Handle<Image> eggImage;
    Sprite blueEgg;
    Sprite redEgg;
    Sprite yellowEgg;

    /// The kind and the picture now shown. Change them through `SetEggType`.
    EggTypes eggType = EggTypes::SOFT_REWARD;
    Sprite sprite;

    void SetEggType(EggTypes type);
    void ChooseEggType();
    /// Shows or hides the pictures, but leaves the egg waiting.
    void ShowSpecialEgg(bool show);
    void OnEggPressed();

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override { ChooseEggType(); }
    void OnDisable() override;
};

}  // namespace henvale
