#pragma once

#include <string>

namespace henvale {

/// Shows the words in a box of their own on the desktop, and waits until the player closes it. Where there is no
/// desktop to show it on, it quietly does nothing.
void ShowAlert(const std::string& title, const std::string& words);

}  // namespace henvale
