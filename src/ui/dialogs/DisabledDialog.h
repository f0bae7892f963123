#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

/// Says that a feature is not available.
class DisabledDialog final : public DialogView<DisabledDialog> {};

}  // namespace henvale
