/*
 * Turns the life cycle of scene objects into a list of strings that a test can compare. Several
 * probes may share one trace, which then shows the order across objects; it is held by reference
 * and must outlive them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace henvale {

using Trace = std::vector<std::string>;

/// Writes each hook that it gets into a trace, as "object.hook".
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    std::function<void()> onAwake;

private:
    void Note(const char* hook) { _trace.push_back(Object().name + "." + hook); }

    void Awake() override {
        // Noted first, so the entry stays even if the callback throws.
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Trace& _trace;
};

}  // namespace henvale
