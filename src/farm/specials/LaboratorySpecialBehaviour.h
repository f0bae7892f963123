#pragma once

#include "farm/specials/AbstractRoomSpecialBehaviour.h"
#include "platform/math/Vec2.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"

namespace henvale {

class ItemSlotBehaviour;
struct Room;

/// Throws a test tube at one hen of its laboratory. The mutation ability throws its tubes through this class too.
class LaboratorySpecialBehaviour final : public AbstractRoomSpecialBehaviour,
                                         public SingleInstance<LaboratorySpecialBehaviour> {
public:
    Template testTubePrefab;

    void SpecialOnClick() override;
    /// The laboratory has no such tutorial.
    bool SpecialBlockedTutorial() override { return false; }

    /// Eggs that have not hatched do not count.
    static bool AnyChickensInLaboratory(int laboratoryIndex);

    // Start positions are world points, and a chicken's id is the index of its nest.

    /// At a nest of the shown room.
    static void ShootTestTubeAtChicken(int chickenId, Vec2 tubeStartPosition, int roomLevel);
    static void ShootTestTubeAtRandomLabChicken(Vec2 tubeStartPosition, int labRoomIndex);
    /// These two reach the room's own nests, whether it is shown or not.
    static void ShootTestTubeAtRandomChickenInGivenRoom(const Room& room, Vec2 tubeStartPosition);
    static void ShootTestTubeAtAllChickensInRoom(const Room& room, Vec2 tubeStartPosition);

private:
    void Awake() override;
    void StartNewTimer() override;
    void BlockSpecialActivationStatus() override;
    bool StartSpecialReadyTutorialIfConditionsAreRight() override { return false; }

    static void ShootTestTubeAtNest(ItemSlotBehaviour* nest, Vec2 tubeStartPosition, int roomLevel);
};

}  // namespace henvale
