/*
 * Runs one frame from scene to screen: it collects the draw items, has a painter turn them into a
 * batch, then clears the target and submits that batch. The atlas and the batch outlive the frame,
 * whereas the painter is made anew for each one.
 */
#include "platform/graphics/SceneRenderer.h"

#include <array>

#include "platform/graphics/ArtCatalogue.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Sdl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Guarded.h"

namespace henvale {
namespace {

/// Shows in the bars beside the canvas.
constexpr SDL_Color BACKDROP{0x1E, 0x0E, 0x14, 0xFF};

/// The graphics driver builds a program the first time it draws in each way, which would hold up the first dialog.
void RehearsePlainColour(SDL_Renderer& renderer) {
    // A tiny triangle is enough to draw with; Draw clears the target before it submits a frame.
    const std::array<SDL_Vertex, 3> speck{{{{0, 0}, BACKDROP}, {{2, 0}, BACKDROP}, {{0, 2}, BACKDROP}}};
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, PremultipliedBlend()}) {
        SDL_SetRenderDrawBlendMode(&renderer, mode);
        SDL_RenderGeometry(&renderer, nullptr, speck.data(), Count(speck), nullptr, 0);
    }
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer) : _renderer(renderer), _atlas(renderer) {
    // Asking for the art and the font here makes a missing one fail at construction instead of
    // during a frame.
    ArtCatalogue::Get().Require();
    Font::Get();
    RehearsePlainColour(renderer);
}

FrameStats SceneRenderer::Draw(const Viewport& viewport, float atlasDensity) {
    BeforeDraw::RunAll();

    // Both must be begun before the painter uses them.
    _atlas.BeginFrame(atlasDensity);
    _batch.Begin(viewport);
    Painter painter(_atlas, _batch);
    for (const DrawItem& item : _drawList.Collect()) {
        Guarded(*item.graphic, "Draw", [&] { painter.Paint(item); });
    }

    Engine::Current().FinishDrawing();

    // The batch is handed the renderer only in Submit, so the clear belongs right before it.
    SDL_SetRenderDrawColor(&_renderer, BACKDROP.r, BACKDROP.g, BACKDROP.b, BACKDROP.a);
    SDL_RenderClear(&_renderer);
    FrameStats stats = _batch.Submit(_renderer);
    stats.textureBytes = _atlas.Bytes();
    stats.preloading = _atlas.IsPreloading();
    return stats;
}

}  // namespace henvale
