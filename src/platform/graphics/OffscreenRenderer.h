#pragma once

#include <memory>
#include <string>

#include "platform/graphics/FrameStats.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace henvale {

/// Draws the running engine's scene as the window would, without a display. It may outlive an engine and draw the next.
class OffscreenRenderer {
public:
    /// The picture's size in pixels; a canvas of another shape gets bars. Throws std::runtime_error if it cannot start.
    explicit OffscreenRenderer(int width = 720, int height = 1280);
    ~OffscreenRenderer();

    FrameStats Draw();
    /// Draws, and writes the frame as a PNG. Throws std::runtime_error when the file cannot be written.
    void SaveScreenshot(const std::string& path);
    /// The colour at a screen point of the frame last drawn.
    Color ColorAt(Vec2 screenPoint);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace henvale
