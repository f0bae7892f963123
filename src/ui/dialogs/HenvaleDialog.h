#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

/// A dialog with no behaviour of its own. It needs a registered template before it can be shown.
class HenvaleDialog final : public DialogView<HenvaleDialog> {};

}  // namespace henvale
