/*
 * Feeds waiting pictures to one background task at a time. A call to Take first collects the
 * finished batch, then starts another, so decoding advances only as long as Take keeps being
 * called.
 */
#include "platform/graphics/Preloader.h"

#include <chrono>

#include "platform/graphics/ArtCatalogue.h"

namespace henvale {
namespace {

constexpr float PIXELS_IN_A_BATCH = 500e3f;

}  // namespace

// Reversed, so that pop_back takes the pictures in the order given.
Preloader::Preloader(const std::vector<const ArtEntry*>& pictures, float resolution, Decode decode)
    : _waiting(pictures.rbegin(), pictures.rend()), _resolution(resolution), _decode(std::move(decode)) {}

std::vector<Preloader::Picture> Preloader::Take(const std::function<bool(const ArtEntry&)>& isWanted) {
    std::vector<Picture> ready;
    if (_batch.valid()) {
        if (_batch.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return ready;
        // An exception thrown by decode comes out here. Afterwards _batch is no longer valid,
        // which IsDone relies on.
        ready = _batch.get();
    }

    std::vector<Picture> next;
    // The pop also runs after a continue, so unwanted pictures are dropped for good. The sum is
    // checked before adding: at resolution 2, pictures of 200 by 200 count 160000 each, and the
    // fourth ends the batch.
    for (float pixels = 0; pixels < PIXELS_IN_A_BATCH && !_waiting.empty(); _waiting.pop_back()) {
        const ArtEntry& art = *_waiting.back();
        if (!isWanted(art)) continue;
        next.push_back({&art});
        pixels += art.size.x * art.size.y * _resolution * _resolution;
    }
    if (!next.empty()) {
        _batch = std::async(std::launch::async, [pictures = std::move(next), decode = _decode]() mutable {
            for (Picture& picture : pictures) picture.levels = decode(*picture.art);
            return std::move(pictures);
        });
    }
    return ready;
}

}  // namespace henvale
