/*
 * Passes the question on to the host of the running Device.
 */
#include "platform/device/Reachability.h"

#include "platform/device/Device.h"
#include "platform/device/Host.h"

namespace henvale {

bool Reachability::IsOnline() {
    return Device::Current().GetHost().IsOnline();
}

}  // namespace henvale
