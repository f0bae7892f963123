/*
 * Fills, empties and shows the places of one grid. Each place is a container object, and the nests
 * spawned into them are also kept in a list, which `SpawnAt` and `RemoveAt` must change together
 * with the containers. Showing goes through the list, while the questions about empty places look
 * into the containers.
 */
#include "farm/nest/SlotGrid.h"

#include <fmt/format.h>

#include "farm/nest/ItemSlotBehaviour.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace henvale {

// An index without a container throws from `at`, already in `RemoveAt`.
SceneObject& SlotGrid::SpawnAt(const Template& recipe, int index) {
    RemoveAt(index);
    SceneObject& spawned = Instantiate(recipe, slotContainers.at(index));
    spawned.SetActive(true);

    auto* nest = spawned.Get<ItemSlotBehaviour>();
    if (!nest) {
        Log::Error("spawning something else than itemslotbehaviour in grid..");
        // The object stays in its container but is not listed, so `ShowSlots` passes it over and
        // `IsSlotEmpty` calls its place empty.
        return spawned;
    }
    nest->roomIndex = roomIndex;
    nest->slotParent->name = fmt::format("Nest{}", index);
    itemSlotBehaviours.emplace_back(nest);
    return spawned;
}

// At once, because the nest's record is about to be given to its successor.
void SlotGrid::RemoveAt(int index) {
    for (SceneObject* child : slotContainers.at(index)->Children()) {
        const ItemSlotBehaviour* nest = child->Get<ItemSlotBehaviour>();
        std::erase_if(itemSlotBehaviours, [nest](const Handle<ItemSlotBehaviour>& listed) { return listed == nest; });
        child->DestroyImmediate();
    }
}

void SlotGrid::Clear() {
    for (int i = 0; i < Count(slotContainers); ++i) RemoveAt(i);
}

void SlotGrid::Show(bool show) {
    ShowSlots(show);
    Object().SetAsLastSibling();
}

void SlotGrid::ShowSlots(bool show) {
    for (const Handle<ItemSlotBehaviour>& nest : itemSlotBehaviours) {
        nest->slotParent->SetActive(show);
        nest->MakeSlotInteractable(show);
        if (show) nest->UpdateMutations();
    }
}

// A place is empty if it has no child, if its first child is not a nest, or if that nest says so.
// A wrong index counts as not empty, so nobody is invited to use it.
bool SlotGrid::IsSlotEmpty(int index) const {
    if (!IsValidIndex(slotContainers, index)) {
        Log::Error("SlotGrid.IsSlotEmpty error. Invalid index: {}", index);
        return false;
    }
    const SceneObject& container = *slotContainers[index];
    const auto* nest = container.ChildCount() > 0 ? container.Child(0).Get<ItemSlotBehaviour>() : nullptr;
    return !nest || nest->IsEmptySlot();
}

bool SlotGrid::AreAllSlotsEmpty() const {
    return CreateListOfEmptySlotIndexes().size() == slotContainers.size();
}

bool SlotGrid::AreAllSlotsFull() const {
    return CreateListOfEmptySlotIndexes().empty();
}

// The indexes come in ascending order. With no containers the list is empty, and the grid then
// counts as both all empty and all full.
std::vector<int> SlotGrid::CreateListOfEmptySlotIndexes() const {
    std::vector<int> empty;
    for (int i = 0; i < Count(slotContainers); ++i) {
        if (IsSlotEmpty(i)) empty.push_back(i);
    }
    return empty;
}

}  // namespace henvale
