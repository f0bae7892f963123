/*
 * Numbers living things by slot and generation, so that a handle can tell its target from a later
 * one in the same slot.
 */
#include "platform/scene/Handle.h"

#include <stdexcept>
#include <vector>

namespace henvale {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

Handled::Handled() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
        HandleId::generations = table.generations.data();
    }
    _id.slot = table.freeSlots.back();
    _id.generation = table.generations[_id.slot];
    table.freeSlots.pop_back();
}

void Handled::Expire() {
    if (!_id.IsAlive()) return;
    SlotTable& table = Slots();
    // Generation 0 means never alive, so a slot whose count wraps to 0 is not reused.
    if (++table.generations[_id.slot] != 0) table.freeSlots.push_back(_id.slot);
}

void ThrowNullHandle() {
    throw std::logic_error("followed a null handle");
}

}  // namespace henvale
