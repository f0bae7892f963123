#pragma once

#include <exception>

namespace henvale {

class Component;

void LogFailure(const Component& component, const char* where, const std::exception& failure);

/// Runs game code for the engine: whatever it throws is logged, and the frame goes on.
template <class Action>
void Guarded(const Component& component, const char* where, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        LogFailure(component, where, failure);
    }
}

}  // namespace henvale
