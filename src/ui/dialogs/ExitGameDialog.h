#pragma once

#include <string>

#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Asks before leaving the game. Opening it sells the egg pile, so that none of it is left behind.
class ExitGameDialog final : public DialogView<ExitGameDialog> {
public:
    /// Warns, during a mission, that leaving ends its run; optional.
    Handle<Text> message;
    std::string missionMessage;

    void OnOpened() override;
    void OnExitGamePressed();
};

}  // namespace henvale
