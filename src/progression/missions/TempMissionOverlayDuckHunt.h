#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Template.h"
#include "progression/missions/FieldMissionOverlay.h"

namespace henvale {

class Animator;
class ItemSpriteBehaviour;

/// The chick hunt: hens fly about in waves, ever faster, and each one that is hit is roasted and scores.
class TempMissionOverlayDuckHunt final : public FieldMissionOverlay {
public:
    static constexpr const char* FOX_TRIGGER = "FoxAppear";

    static inline ClassWide<bool> chickHuntIsRunning;

    Template chickenTemplate;
    /// Each carries one flying hen across its parent, by its anchors.
    std::vector<Handle<SceneObject>> chickContainers;
    AudioClip shootSound;
    /// Left where a shot lands.
    Template shotParticles;
    Handle<Animator> duckHuntAnim;
    const AudioEventData* foxSound = nullptr;

    /// The waves started so far.
    int chickCount = 0;

    void OnChickenPressed(int chickenContainerIndex);
    void OnMissedPressed();
    bool AreAnyChickensInTheAir() const;
    /// The upward part of a new hen's direction. The finer types fly steeper.
    static float GetSpeedForThisType(int chickType);

private:
    /// The hen of one container, in shares of the sky's size.
    struct Flight {
        Handle<ItemSpriteBehaviour> chicken;
        int typeIndex = 0;
        Vec2 position;
        Vec2 velocity;
    };

    void Start() override;
    void Update() override;
    void OnMissionComplete() override;
    std::shared_ptr<RewardItem> GetMissionReward() override;

    Routine SpawnChicken(float delay);
    void SpawnOneChicken(int containerIndex);
    void UpdateChickenPosition(int containerIndex);
    void PlaceContainer(int containerIndex);
    /// The hens of an interrupted run stay where they are, behind the dialog.
    void SetHovering(bool hovering);
    void Shoot();

    std::vector<Flight> flyingChickens;
    bool _hovering = false;
};

}  // namespace henvale
