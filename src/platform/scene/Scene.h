#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Finding objects, and changing scenes. Every search sees active objects only, in tree order.
namespace henvale::Scene {

/// The screen-sized parent of all root objects.
SceneObject& Root();

SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);

template <class T>
T* FindComponent() {
    return Root().GetInChildren<T>();
}

std::string_view CurrentName();

/// Replaces the scene at the end of the frame.
void Load(std::string_view name);

/// Prepares a scene in the background, a step of its preparation each frame, and holds it until `AllowActivation`.
void LoadHeld(std::string_view name);
/// From 0 to `READY_PROGRESS`, where a held scene waits.
float LoadProgress();
inline constexpr float READY_PROGRESS = 0.9f;
void AllowActivation();

}  // namespace henvale::Scene
