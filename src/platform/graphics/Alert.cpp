#include "platform/graphics/Alert.h"

#include "platform/graphics/Sdl.h"

namespace henvale {

void ShowAlert(const std::string& title, const std::string& words) {
    [[maybe_unused]] const DriverLeaks tolerated;
    // It needs no window, nor SDL's video: it opens the display for itself, and fails at once if there is none.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), nullptr);
}

}  // namespace henvale
