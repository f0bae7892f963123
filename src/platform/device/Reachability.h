#pragma once

namespace henvale::Reachability {

/// Whether the device is connected to a network. Sends nothing to find out.
bool IsOnline();

}  // namespace henvale::Reachability
