/*
 * Ties a chicken to its database row and keeps its list of mutations, with one entry per kind and
 * a count for repeats.
 */
#include "core/records/ChickItem.h"

#include <algorithm>

#include "core/data/ChickData.h"
#include "core/records/Saturate.h"
#include "platform/device/Log.h"

namespace henvale {

ChickItem::ChickItem(const ChickData* givenType) : type(givenType) {
    if (type) {
        // The index is kept beside the pointer so that SetTypeFromDB can find the row again.
        chickDataIndex = type->databaseIndex;
    } else {
        Log::Error("ERROR: ChickItem constructor given ChickData _type is null!");
    }
}

void ChickItem::AddMutation(int mutationId) {
    const auto known = std::ranges::find(mutations, mutationId, &Mutation::mutationId);
    if (known == mutations.end()) {
        // The first of a kind gets a new entry with the default count. Later ones raise that
        // count, which keeps ids unique in the list.
        mutations.push_back({.mutationId = mutationId});
    } else {
        known->mutationCount = SaturatingAdd(known->mutationCount, 1);
    }
}

void ChickItem::RemoveMutation(int mutationId) {
    const auto known = std::ranges::find(mutations, mutationId, &Mutation::mutationId);
    if (known == mutations.end()) {
        Log::Warning("WARNING! ChickItem.RemoveMutation: Could not find a mutation to remove with mutationId: {}",
                     mutationId);
    } else {
        // Erasing one entry is enough, because AddMutation never creates a second one for the same
        // id.
        mutations.erase(known);
    }
}

}  // namespace henvale
