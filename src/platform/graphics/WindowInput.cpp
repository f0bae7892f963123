/*
 * Translates SDL events into finger, wheel and back calls on an InputRouter, with positions
 * converted to screen points by the viewport. The mouse is finger 0 while its left button is held,
 * and touches count from 1, so the two never share a number. SetGeometry has to come before
 * Handle, which converts with the sizes stored there.
 */
#include "platform/graphics/WindowInput.h"

#include "platform/input/InputRouter.h"

namespace henvale {
namespace {

constexpr int MOUSE_FINGER = 0;

int FingerNumber(SDL_FingerID id) {
    // Thirty bits leave room for the addition, so the number stays positive and within an int.
    constexpr SDL_FingerID LOW_BITS = 0x3FFFFFFF;
    return MOUSE_FINGER + 1 + static_cast<int>(id & LOW_BITS);
}

}  // namespace

WindowInput::WindowInput() {
    // Each kind of pointer reports once, as itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void WindowInput::SetGeometry(const Viewport& viewport, Vec2 sizeInPixels, Vec2 sizeInPoints) {
    _viewport = viewport;
    _sizeInPixels = sizeInPixels;
    // The width alone sets the scale for both axes: 2880 pixels over 1440 points give 2.
    _pixelsPerPoint = sizeInPixels.x / sizeInPoints.x;
}

Vec2 WindowInput::MousePoint(int x, int y) const {
    // The half aims at the middle of the point: at a scale of 2, point 10 covers pixels 20 to 22
    // and gives 21.
    return _viewport.ToScreen(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * _pixelsPerPoint);
}

void WindowInput::Handle(const SDL_Event& event, InputRouter& router) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            if (_mouseHeld) {
                router.FingerDown(MOUSE_FINGER, MousePoint(event.button.x, event.button.y));
            } else {
                router.FingerUp(MOUSE_FINGER, MousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (_mouseHeld) router.FingerMove(MOUSE_FINGER, MousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            router.Wheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, router); break;
        case SDL_KEYDOWN:
            // Repeats are skipped, so a key held down goes back only once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                router.PressBack();
            }
            break;
        default: break;
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& touch, InputRouter& router) const {
    const int finger = FingerNumber(touch.fingerId);
    // SDL gives touches as shares of the window from 0 to 1, so they need the size in pixels and
    // not the mouse's scale.
    const Vec2 point = _viewport.ToScreen(Vec2{touch.x, touch.y} * _sizeInPixels);
    switch (touch.type) {
        case SDL_FINGERDOWN: router.FingerDown(finger, point); break;
        case SDL_FINGERUP: router.FingerUp(finger, point); break;
        default: router.FingerMove(finger, point); break;
    }
}

}  // namespace henvale
