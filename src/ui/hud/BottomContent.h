#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Marks the strip between the pile and the tabs, which holds the sell button.
class BottomContent final : public Component {};

}  // namespace henvale
