#pragma once

#include <SDL.h>

#include "platform/graphics/Viewport.h"

namespace henvale {

class InputRouter;

/// Turns a window's mouse, finger and key events into the engine's input.
class WindowInput {
public:
    WindowInput();

    /// The mouse reports in the window's own points, of which a dense display has fewer than pixels.
    void SetGeometry(const Viewport& viewport, Vec2 sizeInPixels, Vec2 sizeInPoints);
    /// Ignores events that are no input.
    void Handle(const SDL_Event& event, InputRouter& router);

private:
    void HandleFinger(const SDL_TouchFingerEvent& touch, InputRouter& router) const;
    Vec2 MousePoint(int x, int y) const;

    Viewport _viewport;
    Vec2 _sizeInPixels;
    float _pixelsPerPoint = 1;
    bool _mouseHeld = false;
};

}  // namespace henvale
