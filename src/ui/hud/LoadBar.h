#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// A progress bar that moves the right anchor of its fill.
class LoadBar final : public Component {
public:
    Handle<SceneObject> fill;

    /// From 0 to 1. A bar starts full.
    void SetProgress(float progress);
    float Progress() const { return _progress; }

private:
    void Awake() override { SetProgress(_progress); }
    void Start() override;

    float _progress = 1;
};

}  // namespace henvale
