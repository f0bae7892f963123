#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace henvale {

class ItemSlotBehaviour;
struct Template;

/// The nine places of a room, or of a mission, and the nests in them.
class SlotGrid final : public Component {
public:
    int roomIndex = 0;
    std::vector<Handle<SceneObject>> slotContainers;

    /// Replaces whatever is at `index`. The part of a nest that takes touches is named "Nest0" to "Nest8".
    SceneObject& SpawnAt(const Template& recipe, int index);
    void RemoveAt(int index);
    void Clear();

    /// `ShowSlots`, and then goes in front of the other grids.
    void Show(bool show);
    /// Hidden nests keep running.
    void ShowSlots(bool show);

    bool IsSlotEmpty(int index) const;
    bool AreAllSlotsEmpty() const;
    bool AreAllSlotsFull() const;
    std::vector<int> CreateListOfEmptySlotIndexes() const;
    /// In the order they were spawned.
    const std::vector<Handle<ItemSlotBehaviour>>& GetItemSlotBehaviours() const { return itemSlotBehaviours; }

private:
    std::vector<Handle<ItemSlotBehaviour>> itemSlotBehaviours;
};

}  // namespace henvale
