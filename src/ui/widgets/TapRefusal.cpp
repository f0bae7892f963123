#include "ui/widgets/TapRefusal.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/audio/AudioController.h"

namespace henvale {

void TapRefusal::Awake() {
    _restingRotation = Object().rotation;
}

void TapRefusal::Refuse() {
    PlaySound(sound);
    // A second tap starts the shake over, from where the object rests.
    _shaking = true;
    _startTime = Time::Now();
    SetUpdating(true);
}

void TapRefusal::Update() {
    const auto elapsed = static_cast<float>(Time::Now() - _startTime);
    _shaking = _shaking && elapsed < shake.EndTime();
    Object().rotation = _restingRotation + (_shaking ? shake.Evaluate(elapsed) : 0);
    if (!_shaking) SetUpdating(false);
}

}  // namespace henvale
