/*
 * Short ways to a nest, its hen and a mutation's id; the references lead into the running game, so
 * fetch them again after a restart.
 */
#pragma once

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {

inline ItemSlotBehaviour& NestOf(const Driver& game, int slot, int room = 0) {
    return *game.Slot(slot, room).itemSlotBehaviour;
}

// The slot must hold a hen or an egg.
inline ChickState& HenOf(const Driver& game, int slot, int room = 0) {
    return game.Slot(slot, room)._item.value().state;
}

/// The first row of that type in the mutation table.
inline int MutationIdOf(MutationData::MutationType type) {
    // The type must occur in the table.
    return std::ranges::find(ItemDatabase::Get().mutationTypes, type, &MutationData::mutationType)->databaseId;
}

}  // namespace henvale
