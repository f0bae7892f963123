#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

/// Asks before leaving the game. Opening it sells the egg pile, so that none of it is left behind.
class ExitGameDialog final : public DialogView<ExitGameDialog> {
public:
    void OnOpened() override;
    void OnExitGamePressed();
};

}  // namespace henvale
