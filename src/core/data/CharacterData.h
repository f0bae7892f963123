#pragma once

#include <string>

#include "platform/graphics/Sprite.h"

namespace henvale {

struct AudioEventData;

/// Someone who speaks in a tutorial.
struct CharacterData {
    std::string title;
    Sprite avatar;
    const AudioEventData* dialogSound = nullptr;
};

}  // namespace henvale
