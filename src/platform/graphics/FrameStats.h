#pragma once

#include <cstddef>

namespace henvale {

/// What it took to draw a frame.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    float overdraw = 0;            ///< The painted area, in screens.
    std::size_t textureBytes = 0;  ///< Of all atlas pages and backgrounds that are loaded.
    bool preloading = false;       ///< Pictures are still being loaded ahead of their use.
};

}  // namespace henvale
