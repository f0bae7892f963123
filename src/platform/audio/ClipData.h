#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Log.h"

namespace henvale {

/// What all AudioClips of one id share.
struct ClipData {
    std::string id;
    std::optional<double> length;       ///< Unknown until first asked for.
    std::vector<std::int16_t> samples;  ///< Only of a clip made in code.
    int sampleRate = 0;                 ///< Likewise.
    LogOnce unreadable;

    std::string Path() const;
    bool IsStreamed() const { return id.starts_with("music/"); }
};

}  // namespace henvale
