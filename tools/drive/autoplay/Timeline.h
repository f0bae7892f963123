#pragma once

#include <set>
#include <string>

#include "platform/device/Json.h"

namespace henvale {

class Driver;

/// Looks over the autoplayer's shoulder, at the game's state, and notes when things happen. Nothing flows back.
class Timeline {
public:
    /// What has been achieved by now goes unrecorded.
    explicit Timeline(const Driver& game);

    void Observe(double seconds);

    /// `{"at": seconds, "what": "Kitchen"}` for each first star, room, kind of hen, offer of prestige and reset.
    Json milestones = Json::Array();
    /// A line of figures a minute.
    Json samples = Json::Array();

private:
    std::set<std::string> Achievements() const;

    const Driver& _game;
    std::set<std::string> _achieved;
    double _nextLookAt = 0;
    double _nextSampleAt = 0;
};

}  // namespace henvale
