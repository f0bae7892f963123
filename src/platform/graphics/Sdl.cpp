/*
 * Wraps SDL's setup so that a failure becomes a StartupError and handles free themselves. SdlVideo
 * must come first and outlive the windows, renderers and textures, since its destructor shuts the
 * video subsystem down. The renderer is given the premultiplied blend mode as it is opened.
 */
#include "platform/graphics/Sdl.h"

#include <fmt/core.h>

#include <string_view>

#include "platform/device/StartupError.h"

namespace henvale {
namespace {

constexpr const char* NO_DISPLAY = "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers";

[[noreturn]] void Fail(std::string_view what) {
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL tries drivers that print errors of their own, and then falls back to one that shows nothing.
void StartOnANamedDisplay() {
    // SDL tries a comma-separated list in order, so with both variables set the hint is
    // "x11,wayland" and X11 goes first.
    std::string drivers = SDL_getenv("DISPLAY") ? "x11" : "";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) throw StartupError(NO_DISPLAY);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartupError(NO_DISPLAY);
}

}  // namespace

SdlVideo::SdlVideo(Output output) {
    [[maybe_unused]] const DriverLeaks tolerated;
    if (output == Output::OFFSCREEN) {
        // Override priority beats a driver named in the environment, which an ordinary hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
    }
    // SDL_GetHint also sees the environment variable, so a driver chosen there, or the offscreen
    // one set above, skips the search for a display.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        StartOnANamedDisplay();
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot open a display");
    }
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, int width, int height, Uint32 flags) {
    [[maybe_unused]] const DriverLeaks tolerated;
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                               height, flags | SDL_WINDOW_OPENGL));
    if (!window) Fail("cannot open a window");
    return window;
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window, Uint32 flags) {
    [[maybe_unused]] const DriverLeaks tolerated;
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, flags | SDL_RENDERER_ACCELERATED));
    // If only the blend mode fails, the exception from Fail still destroys the renderer through
    // its SdlPtr.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        Fail("cannot draw with OpenGL");
    }
    return renderer;
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height) {
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order of the machine.
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) Fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// The result is source + target * (1 - source alpha). A source of 0.5 over 0.4 gives 0.5 + 0.4 *
// 0.5 = 0.7 at alpha 0.5, but 0.9 at alpha 0.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace henvale
