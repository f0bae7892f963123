/*
 * Throws test tubes at hens, both for the laboratory's own special and for callers of the static
 * methods. Those methods differ in how they choose a nest and a room level, but all of them end in
 * ShootTestTubeAtNest, which creates the tube and sends it off. The tube prefab belongs to the
 * claimed instance, so even the static methods need a laboratory in the scene. The base class runs
 * the cooldown, and a laboratory without chickens blocks the special.
 */
#include "farm/specials/LaboratorySpecialBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/records/Room.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "farm/specials/LaboratoryTestTubeBehaviour.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {

namespace {

constexpr float COOLDOWN_SECONDS = 40;
constexpr float EFFECT_SECONDS = 0.5f;

// Null if the room has no slot at that index or the slot has no behaviour; ShootTestTubeAtNest
// then logs a warning and makes no tube.
ItemSlotBehaviour* NestOf(const Room& room, int slotIndex) {
    const ItemSlot* slot = RowAt(room.itemSlots, slotIndex);
    return slot ? slot->itemSlotBehaviour.Get() : nullptr;
}

}  // namespace

void LaboratorySpecialBehaviour::Awake() {
    ClaimInstance();
    specialCooldownDuration = COOLDOWN_SECONDS;
    AbstractRoomSpecialBehaviour::Awake();
}

void LaboratorySpecialBehaviour::StartNewTimer() {
    // While laboratories are not allowed no cooldown starts, so the special does not become ready.
    if (GameController::LABORATORY_ALLOWED) AbstractRoomSpecialBehaviour::StartNewTimer();
}

void LaboratorySpecialBehaviour::BlockSpecialActivationStatus() {
    const PlayView* playView = PlayView::Instance();
    const Room* shown = playView ? playView->CurrentRoom() : nullptr;
    // The flag changes only while some laboratory is shown; otherwise it keeps its last value. It
    // starts out true, so the special stays blocked at least until a laboratory has been shown.
    if (shown && shown->isLaboratory) blockSpecialActivation = !AnyChickensInLaboratory(roomIndex);
}

void LaboratorySpecialBehaviour::SpecialOnClick() {
    if (TryStartEffect(EFFECT_SECONDS)) ShootTestTubeAtRandomLabChicken(Object().WorldPosition(), roomIndex);
}

bool LaboratorySpecialBehaviour::AnyChickensInLaboratory(int laboratoryIndex) {
    return TaskManager::Instance()->LaboratoryChickenCount(false, laboratoryIndex) > 0;
}

void LaboratorySpecialBehaviour::ShootTestTubeAtRandomLabChicken(Vec2 tubeStartPosition, int labRoomIndex) {
    // A negative id means that there is no hen to aim at.
    const int chickenId = TaskManager::Instance()->GetRandomChickenIndexFromLaboratory(labRoomIndex);
    if (chickenId < 0) {
        Log::Warning("LaboratorySpecialBehaviour.ShootTestTubeAtRandomChicken: Lab has no proper chicken target.");
        return;
    }
    // The id is looked up among the nests of the shown room, so labRoomIndex has to be that room.
    // The level is the current room's for the same reason.
    ShootTestTubeAtChicken(chickenId, tubeStartPosition, GameController::currentRoomLevel);
}

void LaboratorySpecialBehaviour::ShootTestTubeAtRandomChickenInGivenRoom(const Room& room, Vec2 tubeStartPosition) {
    const int chickenId = TaskManager::GetRandomChickenIndexFromRoom(&room);
    if (chickenId < 0) {
        Log::Warning("LaboratorySpecialBehaviour.ShootTestTubeAtRandomChickenInGivenRoom: no proper chicken target.");
        return;
    }
    // The nest comes from the given room's own slots and the level from that room, so the play
    // view is not needed.
    ShootTestTubeAtNest(NestOf(room, chickenId), tubeStartPosition, room.roomLevel);
}

void LaboratorySpecialBehaviour::ShootTestTubeAtAllChickensInRoom(const Room& room, Vec2 tubeStartPosition) {
    const std::vector<int> chickenIds = TaskManager::GetAllChickenIndexesFromRoom(&room);
    // No return is needed, since the loop below has nothing to do for an empty list.
    if (chickenIds.empty()) {
        Log::Warning("LaboratorySpecialBehaviour.ShootTestTubeAtAllChickensInRoom: No chickens in the given room");
    }
    for (const int chickenId : chickenIds)
        ShootTestTubeAtNest(NestOf(room, chickenId), tubeStartPosition, room.roomLevel);
}

void LaboratorySpecialBehaviour::ShootTestTubeAtChicken(int chickenId, Vec2 tubeStartPosition, int roomLevel) {
    if (chickenId < 0) {
        Log::Warning("LaboratorySpecialBehaviour.ShootTestTubeAtRandomChicken: no proper chicken target. chickenId: {}",
                     chickenId);
        return;
    }
    const PlayView* playView = PlayView::Instance();
    // A missing play view is passed on as a null nest, so that case is logged in
    // ShootTestTubeAtNest.
    ShootTestTubeAtNest(playView ? playView->GetItemSlotBehaviourWithGivenIndex(chickenId) : nullptr, tubeStartPosition,
                        roomLevel);
}

void LaboratorySpecialBehaviour::ShootTestTubeAtNest(ItemSlotBehaviour* nest, Vec2 tubeStartPosition, int roomLevel) {
    const LaboratorySpecialBehaviour* laboratory = Instance();
    if (!laboratory) {
        Log::Error(
            "LaboratorySpecialBehaviour.ShootTestTubeAtRandomChicken:LaboratorySpecialBehaviour.Instance is null.");
    } else if (!laboratory->testTubePrefab) {
        Log::Error("LaboratorySpecialBehaviour.ShootTestTubeAtRandomChicken: no testTubePrefab found");
    } else if (!nest) {
        Log::Warning(
            "LaboratorySpecialBehaviour.ShootTestTubeAtRandomChicken: No chicken to shoot at found in the laboratory. "
            "Destroying the tube.");
    } else {
        // Made only after all three checks, so a failed throw leaves no tube behind.
        SceneObject& tube = InstantiateAt(laboratory->testTubePrefab, tubeStartPosition);
        tube.Get<LaboratoryTestTubeBehaviour>()->FlyTowardsTarget(*nest, roomLevel);
    }
}

}  // namespace henvale
