#pragma once

/// What the game may ask of the app that it runs in.
namespace henvale::Application {

/// Ends the app after this frame, by way of the background.
void Quit();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

void SetKeepScreenAwake(bool awake);

}  // namespace henvale::Application
