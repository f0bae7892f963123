#pragma once

#include <functional>
#include <future>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace henvale {

struct ArtEntry;

/// Decodes pictures on another thread before they are first drawn, since a large one takes longer than a frame. It
/// hands them over in batches small enough to be stored within a frame.
class Preloader {
public:
    struct Picture {
        const ArtEntry* art;
        std::vector<Bitmap> levels;
    };
    /// Runs on the other thread.
    using Decode = std::function<std::vector<Bitmap>(const ArtEntry&)>;

    Preloader() = default;
    /// `resolution` is in pixels to the canvas unit.
    Preloader(const std::vector<const ArtEntry*>& pictures, float resolution, Decode decode);

    /// Gives the batch that is ready, if one is, and starts on the next. Never waits.
    std::vector<Picture> Take(const std::function<bool(const ArtEntry&)>& isWanted);
    bool IsDone() const { return _waiting.empty() && !_batch.valid(); }

private:
    std::vector<const ArtEntry*> _waiting;  ///< The next one last.
    float _resolution = 1;
    Decode _decode;
    std::future<std::vector<Picture>> _batch;
};

}  // namespace henvale
