/*
 * Steps an engine by hand, so that a test decides how many frames run between two checks; Wait,
 * Tap and Drag all pass their time through Frames.
 */
#pragma once

#include <cmath>

#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace henvale {

/// A running engine with an empty scene, at sixty frames a second.
class TestScene {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit TestScene(AppDefinition definition = {}) : engine(WithAScene(std::move(definition))) {}

    Engine engine;

    /// A root object, built and wired before its hooks run.
    SceneObject& Build(std::function<void(SceneObject&)> build) { return Instantiate({"Test", std::move(build)}); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    // Rounds to the nearest frame, so 0.5 is 30 frames even where the division falls a hair short.
    void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    void Tap(Vec2 screenPoint) { Drag(screenPoint, {}, 0); }

    // Each touch event gets a frame before the next one. With 0 frames the loop and its division
    // are skipped, which leaves a tap: down, frame, up, frame.
    void Drag(Vec2 from, Vec2 by, int frames = 10) {
        engine.Inputs().FingerDown(0, from);
        Frames();
        for (int i = 1; i <= frames; ++i) {
            engine.Inputs().FingerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Frames();
        }
        engine.Inputs().FingerUp(0, from + by);
        Frames();
    }

private:
    // Static, because it runs before the engine is constructed.
    static AppDefinition WithAScene(AppDefinition definition) {
        if (definition.scenes.empty()) definition.scenes.push_back({"Empty", [](SceneObject&) {}});
        return definition;
    }
};

}  // namespace henvale
