/*
 * Opens the window and runs the loop that passes events, elapsed time and drawing to the engine.
 * Each round of Run drains the SDL events, advances the engine by the measured time, then draws
 * and sleeps, or waits for an event while the engine is in the background. Measure turns the
 * window's size into the viewport that drawing, input and the canvas size share, so it runs at the
 * start and again when the size changes.
 */
#include "platform/graphics/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/device/AssetFolder.h"
#include "platform/device/Log.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/graphics/Sdl.h"
#include "platform/graphics/WindowInput.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"

namespace henvale {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view ICON = "brand/app_icon";
constexpr int ICON_PIXELS = 128;
/// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP_HEIGHT = 0.92f;
constexpr int SMALLEST_WIDTH = 180;
constexpr int SMALLEST_HEIGHT = 320;
/// Pictures are remade for a new window size once it has held this long.
constexpr auto RESIZE_SETTLING = 250ms;
constexpr int BACKGROUND_WAKE_MILLISECONDS = 250;

// The scale starts at 1, so the window opens no larger than the design size, and stays at 1 when
// the desktop's bounds cannot be read.
SdlPtr<SDL_Window> OpenFittingWindow(const std::string& title) {
    // In steps that keep both sides whole numbers, so that there are no bars.
    constexpr int STEPS = 80;
    float scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min({scale, static_cast<float>(desktop.h) * SHARE_OF_DESKTOP_HEIGHT / Screen::DESIGN_SIZE.y,
                          static_cast<float>(desktop.w) / Screen::DESIGN_SIZE.x});
    }
    // Rounded down, so that it still fits: a scale of 0.63 gives floor(50.4) = 50 steps, or 50/80
    // of the design size on both sides.
    const Vec2 size = Screen::DESIGN_SIZE / STEPS * std::floor(scale * STEPS);
    // Hidden until the first frame is drawn, so that nothing black comes before it.
    auto window = OpenWindow(title, static_cast<int>(size.x), static_cast<int>(size.y),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    return window;
}

void SetIcon(SDL_Window& window) {
    if (!Sprite::Exists(ICON)) return;
    Bitmap icon =
        Bitmap::LoadPng(AssetFolder::PathOf(fmt::format("art/{}@1x.png", ICON))).Shrunk(ICON_PIXELS, ICON_PIXELS);
    if (icon.IsEmpty()) return;
    for (Pixel& pixel : icon.Pixels()) {
        // The bitmap's colours are multiplied by alpha, and SDL's icon wants them plain: 64 at
        // alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is passed over, as it would divide by
        // zero.
        if (pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
    // The surface borrows the bitmap's pixels, so the icon must outlive it.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.Row(0), icon.Width(), icon.Height(), 32,
                                                                         icon.BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, surface.get());
}

Vec2 SizeOf(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

class GameWindow::Loop {
public:
    explicit Loop(const std::string& title) : _window(OpenFittingWindow(title)) {
        SetIcon(*_window);
        Measure();
        // Taken at once, or Draw would use a density of 1 until the size had settled.
        _atlasDensity = _viewport.density;
    }

    Vec2 CanvasSize() const { return _viewport.canvasSize; }

    void Run(Engine& engine) {
        // The first scene as it stands, before a frame can take it away: the loader waits for as little as one.
        // Drawn once to have its pictures ready, and again once the window is there to show it.
        Draw();
        SDL_ShowWindow(_window.get());
        Draw();
        ReportNewScene(engine.SceneName());
        // Set after the first draws, so that the time spent on them does not reach the scene as
        // one long frame.
        _lastFrame = _nextFrame = SteadyClock::now();
        while (true) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
            if (_closed || engine.requests.quit) break;

            Advance(engine);
            KeepScreenAwake(engine.requests.keepScreenAwake && !engine.IsInBackground());
            if (engine.IsInBackground()) {
                // With no place to put the event, SDL leaves it in the queue for the next round's
                // SDL_PollEvent.
                SDL_WaitEventTimeout(nullptr, BACKGROUND_WAKE_MILLISECONDS);
            } else {
                Draw();
                ReportNewScene(engine.SceneName());
                SleepUntilNextFrame(engine.requests.frameRate);
            }
        }
        engine.Quit();
    }

private:
    void Handle(const SDL_Event& event, Engine& engine) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: _closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: engine.EnterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: ComeBack(engine); break;
            case SDL_RENDER_DEVICE_RESET: _scene.ForgetTextures(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window, engine); break;
            default:
                if (!engine.IsInBackground()) _input.Handle(event, engine.Inputs());
        }
    }

    void HandleWindow(const SDL_WindowEvent& event, Engine& engine) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: engine.EnterBackground(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: ComeBack(engine); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Measure();
                engine.SetCanvasSize(CanvasSize());
                break;
            default: break;
        }
    }

    // Several events can announce one return, and maximising a window that was in view sends one
    // too, so outside the background this does nothing.
    void ComeBack(Engine& engine) {
        if (!engine.IsInBackground()) return;
        Advance(engine);  // The time away must not count as a frame of the scene.
        engine.EnterForeground();
    }

    void Advance(Engine& engine) {
        const SteadyClock::time_point now = SteadyClock::now();
        engine.Frame(std::chrono::duration<double>(now - _lastFrame).count());
        _lastFrame = now;
    }

    // The renderer's output is in pixels and the window's size in the system's units, which differ
    // on a high-density screen: 360 units may be 720 pixels. Input needs both.
    void Measure() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        const Vec2 pixels = SizeOf(width, height);
        SDL_GetWindowSize(_window.get(), &width, &height);
        _viewport = Viewport::Fitting(Screen::CanvasSizeFor(pixels), pixels);
        _input.SetGeometry(_viewport, pixels, SizeOf(width, height));
        _resizedAt = SteadyClock::now();
    }

    void Draw() {
        // Each change of size restarts the wait, so while a side is dragged the atlas keeps its
        // old density and pictures are not remade for every step.
        if (SteadyClock::now() - _resizedAt > RESIZE_SETTLING) _atlasDensity = _viewport.density;
        _scene.Draw(_viewport, _atlasDensity);
        [[maybe_unused]] const DriverLeaks tolerated;
        SDL_RenderPresent(_renderer.get());
    }

    void ReportNewScene(std::string_view name) {
        if (name == _shownScene) return;
        _shownScene = name;
        Log::Info("GameWindow: showing the scene {}", name);
    }

    /// A late frame moves the schedule; the frames after it do not hurry to catch up.
    void SleepUntilNextFrame(int frameRate) {
        // At 60 frames a second the step is 16.7 ms: with the last slot at 100 ms, a frame done at
        // 110 ms sleeps until 116.7, and one done at 130 ms does not sleep and becomes the new
        // base. A rate of 0 or less counts as 1.
        _nextFrame = std::max(_nextFrame + SteadyClock::duration(1s) / std::max(frameRate, 1), SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    static void KeepScreenAwake(bool awake) {
        if (awake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    // Members are built from top to bottom and destroyed in reverse, so the renderer goes before
    // its window, and SDL's video outlasts both.
    SdlVideo _video{SdlVideo::Output::DISPLAY};
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer = OpenRenderer(*_window, SDL_RENDERER_PRESENTVSYNC);
    SceneRenderer _scene{*_renderer};
    WindowInput _input;

    Viewport _viewport;
    float _atlasDensity = 1;
    SteadyClock::time_point _resizedAt;
    SteadyClock::time_point _lastFrame;
    SteadyClock::time_point _nextFrame;
    std::string _shownScene;
    bool _closed = false;
};

GameWindow::GameWindow(const std::string& title) : _loop(std::make_unique<Loop>(title)) {}

GameWindow::~GameWindow() = default;

Vec2 GameWindow::CanvasSize() const {
    return _loop->CanvasSize();
}

void GameWindow::Run(Engine& engine) {
    _loop->Run(engine);
}

}  // namespace henvale
