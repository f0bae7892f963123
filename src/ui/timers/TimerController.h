#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Timeri;

/// Marks the scene's timers done, at each physics step. Timers register and unregister themselves.
class TimerController final : public Component, public SingleInstance<TimerController> {
public:
    void Register(Timeri& timer);
    void Unregister(Timeri& timer);
    const std::vector<Timeri*>& Timers() const { return timers; }

private:
    void Awake() override { ClaimInstance(); }
    void FixedUpdate() override;

    std::vector<Timeri*> timers;
};

}  // namespace henvale
