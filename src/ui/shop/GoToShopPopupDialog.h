#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

/// Offers a player who cannot afford something the way to the cash bundles.
class GoToShopPopupDialog final : public DialogView<GoToShopPopupDialog> {
public:
    void OnShopButtonPressed();
};

}  // namespace henvale
