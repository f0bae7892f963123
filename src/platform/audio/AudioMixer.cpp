/*
 * Works out how loud and how dampened each mixer group is. A group's level combines three things:
 * the current snapshot, its exposed volume and the levels of its parents. Snapshot changes glide:
 * `TransitionTo` records both ends for each channel, `Update` moves the time on, and
 * `SnapshotLevel` blends between them on demand.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

float GainOf(float decibels) {
    // -20 decibels gives 0.1. At -80 the formula would still give 0.0001, so the cutoff makes it
    // exactly 0.
    return decibels <= AudioMixer::SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

AudioMixer& AudioMixer::Current() {
    return AudioSystem::Current().mixer;
}

void AudioMixer::Define(std::vector<MixerGroup> groups, std::vector<MixerSnapshot> snapshots) {
    _channels.clear();
    for (MixerGroup& group : groups) _channels.push_back({std::move(group)});
    _snapshots = std::move(snapshots);
    _snapshot.clear();
    if (!_snapshots.empty()) TransitionTo(_snapshots.front().name, 0);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto exposes = [&](const Channel& channel) { return channel.group.exposedVolume == parameter; };
    // Groups without an exposed volume hold an empty name, which an empty parameter would
    // otherwise match.
    if (parameter.empty() || std::none_of(_channels.begin(), _channels.end(), exposes)) {
        Log::Error("AudioMixer.SetFloat: no volume is exposed as \"{}\"", parameter);
        return;
    }
    _volumes[std::string(parameter)] = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto volume = _volumes.find(parameter);
    // An unset volume is 0 decibels, a gain of 1. `LevelOf` relies on this for groups that expose
    // nothing.
    return volume != _volumes.end() ? volume->second : 0;
}

void AudioMixer::TransitionTo(std::string_view snapshot, double seconds) {
    const auto target = std::find_if(_snapshots.begin(), _snapshots.end(),
                                     [&](const MixerSnapshot& each) { return each.name == snapshot; });
    if (target == _snapshots.end()) {
        Log::Error("AudioMixer.TransitionTo: there is no snapshot \"{}\"", snapshot);
        return;
    }
    for (Channel& channel : _channels) {
        // This must come before the target and the glide times change, as it reads them. A glide
        // that is interrupted then carries on from its present level without a jump.
        channel.from = SnapshotLevel(channel);
        channel.to = {};
        for (const MixerSnapshot::Setting& setting : target->settings) {
            if (setting.group == channel.group.name) channel.to = {GainOf(setting.decibels), setting.treble};
        }
    }
    _snapshot = target->name;
    _glideSeconds = seconds;
    _glided = 0;
}

AudioMixer::Level AudioMixer::LevelOf(std::string_view group) const {
    Level total;
    // A parent comes before its children, so one pass backwards climbs the whole chain.
    for (auto channel = _channels.rbegin(); channel != _channels.rend(); ++channel) {
        if (channel->group.name != group) continue;
        const Level level = SnapshotLevel(*channel);
        // With "music" at gain 0.5 under a parent at 0.5, the first match gives 0.5 and the
        // parent's turn 0.25.
        total.gain *= level.gain * GainOf(GetFloat(channel->group.exposedVolume));
        total.treble *= level.treble;
        group = channel->group.parent;
    }
    return total;
}

void AudioMixer::Update(double seconds) {
    _glided += seconds;
}

AudioMixer::Level AudioMixer::SnapshotLevel(const Channel& channel) const {
    // This also covers a glide of 0 seconds, which would otherwise divide by zero below.
    if (_glided >= _glideSeconds) return channel.to;
    const auto share = static_cast<float>(_glided / _glideSeconds);
    return {std::lerp(channel.from.gain, channel.to.gain, share),
            std::lerp(channel.from.treble, channel.to.treble, share)};
}

}  // namespace henvale
