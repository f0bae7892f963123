#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace henvale {

struct MixerGroup {
    std::string name;
    std::string parent;         ///< An earlier group, whose volume and dampening apply on top; or empty.
    std::string exposedVolume;  ///< The parameter that `SetFloat` takes for this group; or empty.
};

/// A state of the mix. Groups that it does not list are left plain.
struct MixerSnapshot {
    struct Setting {
        std::string group;
        float decibels = 0;
        float treble = 1;  ///< The gain of the high frequencies: below 1 is a low-pass filter.
    };

    std::string name;
    std::vector<Setting> settings;
};

/// The groups that audio sources play through. There is one mixer in a run, so its volumes outlast a scene load.
class AudioMixer {
public:
    /// At this volume and below, nothing is heard.
    static constexpr float SILENT_DECIBELS = -80;

    struct Level {
        float gain = 1;
        float treble = 1;
    };

    static AudioMixer& Current();

    /// Lays the mixer out afresh, in its first snapshot. Exposed volumes keep their values.
    void Define(std::vector<MixerGroup> groups, std::vector<MixerSnapshot> snapshots);

    /// Sets an exposed volume, in decibels.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    /// Glides from the mix as it is now to a snapshot, in real seconds.
    void TransitionTo(std::string_view snapshot, double seconds);
    /// The snapshot that it is in, or on the way to.
    const std::string& Snapshot() const { return _snapshot; }

    /// What a source in that group is multiplied by. An unknown group is plain.
    Level LevelOf(std::string_view group) const;
    void Update(double seconds);

private:
    struct Channel {
        MixerGroup group;
        Level from;
        Level to;
    };

    Level SnapshotLevel(const Channel& channel) const;

    std::vector<Channel> _channels;
    std::vector<MixerSnapshot> _snapshots;
    std::map<std::string, float, std::less<>> _volumes;
    std::string _snapshot;
    double _glideSeconds = 0;
    double _glided = 0;
};

}  // namespace henvale
