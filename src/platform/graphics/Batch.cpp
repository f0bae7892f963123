/*
 * Turns polygons from canvas units into pixel vertices with premultiplied colours, and groups them
 * into runs that Submit draws in the order they came. Begin must come first, since the viewport it
 * sets is used for areas and positions. Polygons are added from back to front; a change of texture
 * or blending starts a new run. An opaque polygon over the whole canvas discards what was gathered
 * before it, as that would be hidden.
 */
#include "platform/graphics/Batch.h"

#include <algorithm>

#include "platform/graphics/AtlasRegion.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Sdl.h"

namespace henvale {
namespace {

/// From this share of the screen on, it is worth a draw call to do without blending or without a texture.
constexpr float LARGE_SHARE = 0.2f;
// A little below 1, because rounding may take something off the share of a full-screen polygon.
constexpr float WHOLE_SCREEN = 0.9999f;

// Shoelace formula, for either winding order. It starts from the last corner, so there must be at
// least one. The unit square adds up to 2, which gives an area of 1.
float AreaOf(std::span<const Vertex> corners) {
    float doubled = 0;
    Vec2 previous = corners.back().position;
    for (const Vertex& corner : corners) {
        doubled += previous.x * corner.position.y - previous.y * corner.position.x;
        previous = corner.position;
    }
    return std::abs(doubled) / 2;
}

// Additive colours keep their light but get alpha 0, so that premultiplied blending takes nothing
// away from what lies behind. White at half alpha becomes 128, 128, 128 with alpha 128 normally,
// and with alpha 0 when additive.
SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::ADDITIVE ? 0 : alpha)};
}

}  // namespace

void Batch::Begin(const Viewport& viewport) {
    _viewport = viewport;
    DropAll();
}

void Batch::DropAll() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _paintedScreens = 0;
}

void Batch::Add(const AtlasRegion& region, std::span<const Vertex> corners, Blend blend) {
    const float share = AreaOf(corners) / (_viewport.canvasSize.x * _viewport.canvasSize.y);
    const bool large = share >= LARGE_SHARE;
    const bool covers = large && region.opaque && blend == Blend::NORMAL &&
                        std::all_of(corners.begin(), corners.end(), [](const Vertex& v) { return v.color.a >= 1; });
    if (covers && share >= WHOLE_SCREEN) DropAll();
    _paintedScreens += share;

    // White pixels would not change the vertex colours, so a large plain polygon can do without
    // sampling.
    SDL_Texture* texture = large && region.plain ? nullptr : region.texture;
    // `blended` is the opposite of `covers`, so equal values mean that the last run has the wrong
    // mode.
    if (_runs.empty() || _runs.back().texture != texture || _runs.back().blended == covers) {
        _runs.push_back({texture, !covers, Count(_vertices), Count(_indices)});
    }

    Run& run = _runs.back();
    for (const Vertex& corner : corners) {
        const Vec2 pixel = _viewport.ToPixel(corner.position);
        const Vec2 texel = region.ToTexture(corner.uv);
        _vertices.push_back({{pixel.x, pixel.y}, Premultiplied(corner.color, blend), {texel.x, texel.y}});
    }
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Indices count from the
    // run's first vertex, as Submit passes that address, so `vertexCount` may grow only after this
    // loop.
    for (int corner = 2; corner < Count(corners); ++corner) {
        for (const int offset : {0, corner - 1, corner}) _indices.push_back(run.vertexCount + offset);
    }
    run.vertexCount += Count(corners);
    run.indexCount = Count(_indices) - run.firstIndex;
}

FrameStats Batch::Submit(SDL_Renderer& renderer) const {
    for (const Run& run : _runs) {
        const SDL_BlendMode mode = run.blended ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, mode);
        } else {
            // Geometry without a texture takes its blend mode from the renderer.
            SDL_SetRenderDrawBlendMode(&renderer, mode);
        }
        SDL_RenderGeometry(&renderer, run.texture, &_vertices[run.firstVertex], run.vertexCount,
                           &_indices[run.firstIndex], run.indexCount);
    }
    return {.drawCalls = Count(_runs), .triangles = Count(_indices) / 3, .overdraw = _paintedScreens};
}

}  // namespace henvale
