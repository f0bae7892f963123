#pragma once

#include <memory>
#include <string>

#include "platform/math/Vec2.h"

namespace henvale {

class Engine;

/// The game's window and its frame loop: `GameWindow window(title); Engine engine(app, window.CanvasSize());
/// window.Run(engine);`
class GameWindow {
public:
    /// Opens at a size that fits the screen. Throws std::runtime_error, with a message for the player, when there is
    /// no display or the art or the font is missing.
    explicit GameWindow(const std::string& title);
    ~GameWindow();

    Vec2 CanvasSize() const;

    /// Plays and draws until the window is closed or the game asks to quit, then calls `Engine::Quit`.
    void Run(Engine& engine);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace henvale
