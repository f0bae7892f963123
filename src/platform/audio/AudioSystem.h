#pragma once

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

namespace henvale {

class AudioSource;

/// Keeps the sounding sources in step with their fields and the mixer. A silent source costs nothing.
class AudioSystem final : public EngineSystem {
public:
    AudioMixer mixer;

    static AudioSystem& Current() { return Engine::Current().System<AudioSystem>(); }

    /// Looks after the source until it falls silent.
    void Watch(AudioSource& source);

    void EndFrame(double realSeconds) override;
    void OnPause(bool paused) override;

private:
    std::vector<Handle<AudioSource>> _sounding;
};

}  // namespace henvale
