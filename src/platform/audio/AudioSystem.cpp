/*
 * Updates sound once a frame for the sources that are playing, and drops those that have gone or
 * fallen silent.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"

namespace henvale {

void AudioSystem::Watch(AudioSource& source) {
    // A source listed twice would be advanced twice a frame.
    if (std::find(_sounding.begin(), _sounding.end(), &source) == _sounding.end()) _sounding.emplace_back(source);
}

void AudioSystem::EndFrame(double realSeconds) {
    // The mixer goes first so that sources pick up this frame's levels, and the output last so
    // that a recording has them.
    mixer.Update(realSeconds);
    for (AudioSource* source : _sounding) {
        if (source) source->Advance(realSeconds);
    }
    std::erase_if(_sounding, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
    AudioOutput::Current().Update(realSeconds);
}

void AudioSystem::OnPause(bool paused) {
    for (AudioSource* source : _sounding) {
        if (source) source->SetPaused(paused);
    }
}

}  // namespace henvale
