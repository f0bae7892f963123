/*
 * Stores the game's wishes in the current engine's requests without acting on them;
 * TargetFrameRate reads back the stored wish, not a measured rate.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Engine.h"

namespace henvale::Application {

void Quit() {
    Engine::Current().requests.quit = true;
}

void SetTargetFrameRate(int framesPerSecond) {
    Engine::Current().requests.frameRate = framesPerSecond;
}

int TargetFrameRate() {
    return Engine::Current().requests.frameRate;
}

void SetKeepScreenAwake(bool awake) {
    Engine::Current().requests.keepScreenAwake = awake;
}

}  // namespace henvale::Application
