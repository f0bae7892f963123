#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/graphics/FrameStats.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Viewport.h"

namespace henvale {

/// Gathers a frame's triangles, and draws them with one call for each run that shares a texture.
class Batch {
public:
    void Begin(const Viewport& viewport);
    const Viewport& View() const { return _viewport; }

    /// A convex polygon that lies within the canvas, and within the visible part of the region.
    void Add(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend);

    FrameStats Submit(SDL_Renderer& renderer) const;

private:
    struct Run {
        SDL_Texture* texture;
        bool blended;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    void DropAll();

    Viewport _viewport;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs;
    float _paintedScreens = 0;
};

}  // namespace henvale
