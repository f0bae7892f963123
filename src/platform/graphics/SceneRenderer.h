#pragma once

#include "platform/graphics/Atlas.h"
#include "platform/graphics/Batch.h"
#include "platform/scene/DrawList.h"

namespace henvale {

/// Draws the running engine's scene, for the window and for screenshots alike.
class SceneRenderer {
public:
    /// Throws StartupError when the art or the font is missing.
    explicit SceneRenderer(SDL_Renderer& renderer);

    /// `atlasDensity` may lag behind the viewport's, so that pictures are not remade at each step of a resize.
    FrameStats Draw(const Viewport& viewport, float atlasDensity);
    void ForgetTextures() { _atlas.Reset(); }

private:
    SDL_Renderer& _renderer;
    Atlas _atlas;
    Batch _batch;
    DrawList _drawList;
};

}  // namespace henvale
