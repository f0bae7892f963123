#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace henvale {

/// Graphics drivers keep some of what they allocate on first use. SDL unloads them at the end, so the leak checker
/// could not even name them for a suppression; it looks away while one of these lives.
#ifdef __SANITIZE_ADDRESS__
using DriverLeaks = __lsan::ScopedDisabler;
#else
struct DriverLeaks {};
#endif

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps SDL's video running. Throws StartupError when it cannot start.
class SdlVideo {
public:
    enum class Output { DISPLAY, OFFSCREEN };

    explicit SdlVideo(Output output);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

// These throw StartupError, with SDL's reason, when they fail.
SdlPtr<SDL_Window> OpenWindow(const std::string& title, int width, int height, Uint32 flags);
SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window, Uint32 flags);
/// For the pixels of a `Bitmap`, smoothly filtered.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height);

/// With premultiplied colours, a source whose alpha is zero adds its light; one mode serves both kinds of `Blend`.
SDL_BlendMode PremultipliedBlend();

}  // namespace henvale
