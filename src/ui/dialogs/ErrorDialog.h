#pragma once

#include <string>
#include <string_view>

#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Puts an internal error on screen, for debugging. Players never see it.
class ErrorDialog final : public DialogView<ErrorDialog> {
public:
    static inline ClassWide<std::string> errorString;
    /// Diagnostics that the game gathers. No dialog shows them.
    static inline ClassWide<std::string> publicErrorString;

    Handle<Text> errorText;

    /// Does nothing outside debug mode.
    static void Error(std::string_view message);

    void OnOpened() override;

private:
    static inline ClassWide<bool> _debugMode;
};

}  // namespace henvale
