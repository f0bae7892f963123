/*
 * Renders the scene into a hidden window and reads pixels back for a screenshot or a single
 * colour. Draw sets the viewport that ColorAt later uses, so a Draw must come before it;
 * SaveScreenshot makes its own.
 */
#include "platform/graphics/OffscreenRenderer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/graphics/Sdl.h"
#include "platform/scene/Screen.h"

namespace henvale {

// Width and height come first, as the members are built in order and the window is opened with
// them.
struct OffscreenRenderer::Parts {
    int width;
    int height;
    SdlVideo video{SdlVideo::Output::OFFSCREEN};
    SdlPtr<SDL_Window> window = OpenWindow("", width, height, SDL_WINDOW_HIDDEN);
    SdlPtr<SDL_Renderer> renderer = OpenRenderer(*window, 0);
    SceneRenderer scene{*renderer};
    Viewport viewport;

    Bitmap Read(const SDL_Rect& area) const {
        Bitmap bitmap(area.w, area.h);
        if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.Row(0), bitmap.BytesPerRow())) {
            throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
        }
        // The alpha left in the frame is no part of the picture, so the result is made opaque.
        for (Pixel& pixel : bitmap.Pixels()) pixel.a = 255;
        return bitmap;
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : _parts(new Parts{width, height}) {}

OffscreenRenderer::~OffscreenRenderer() = default;

FrameStats OffscreenRenderer::Draw() {
    const Vec2 pixels{static_cast<float>(_parts->width), static_cast<float>(_parts->height)};
    _parts->viewport = Viewport::Fitting(Screen::Size(), pixels);
    const FrameStats stats = _parts->scene.Draw(_parts->viewport, _parts->viewport.density);
    [[maybe_unused]] const DriverLeaks tolerated;
    // Flushed and not presented: presenting may invalidate the back buffer that Read takes its
    // pixels from.
    SDL_RenderFlush(_parts->renderer.get());
    return stats;
}

void OffscreenRenderer::SaveScreenshot(const std::string& path) {
    Draw();
    if (!_parts->Read({0, 0, _parts->width, _parts->height}).SavePng(path)) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
}

Color OffscreenRenderer::ColorAt(Vec2 screenPoint) {
    const Vec2 at = _parts->viewport.ToPixel(screenPoint);
    // Without bars, the right edge of a picture 720 wide maps to pixel 720 and is clamped to 719,
    // the last one.
    const SDL_Rect area{Clamp(static_cast<int>(at.x), 0, _parts->width - 1),
                        Clamp(static_cast<int>(at.y), 0, _parts->height - 1), 1, 1};
    const Pixel pixel = *_parts->Read(area).Row(0);
    return Color::Hex(pixel.r << 16U | pixel.g << 8U | pixel.b);
}

}  // namespace henvale
