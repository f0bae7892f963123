#pragma once

#include <stdexcept>

namespace henvale {

/// The app cannot run. The message names the cause, in words for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace henvale
