/*
 * Dresses one hen by switching prepared scene objects on and off, with one path for the shine of
 * her type and another for her mutations. Both bear repeated calls, since a call replaces what the
 * previous one showed.
 */
#include "farm/nest/ChickenFinery.h"

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "core/data/Rows.h"
#include "core/records/Mutation.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void ChickenFinery::ShowShimmer(ChickData::ShimmeringType type) {
    if (_shimmerParticles) _shimmerParticles->Destroy();
    const auto shimmer = std::ranges::find(shimmers, type, &Shimmer::type);
    const bool shines = shimmer != shimmers.end();
    henShine->Object().SetActive(shines);
    eggShine->Object().SetActive(shines);
    if (!shines) return;

    henShine->sprite = shimmer->onHen;
    eggShine->sprite = shimmer->onEgg;
    _shimmerParticles = Instantiate(shimmer->particles, &Object());
}

void ChickenFinery::ShowMutations(const std::vector<Mutation>& mutations) {
    spots->SetActive(!mutations.empty());
    for (const Mark& mark : marks) {
        const bool worn = std::ranges::any_of(mutations, [&mark](const Mutation& mutation) {
            const MutationData* data = RowAt(ItemDatabase::Get().mutationTypes, mutation.mutationId);
            // A mutation without a row matches no mark, though it still brings out the spots.
            return data && data->mutationType == mark.type;
        });
        mark.worn->SetActive(worn);
    }
}

}  // namespace henvale
