#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace henvale {

/// A character or an inline sprite, with the tags that hold at its place.
struct RichCharacter {
    struct Size {
        float factor = 1;  ///< On the label's font size.
        float fixed = 0;

        float For(float fontSize) const { return fontSize * factor + fixed; }
    };

    char32_t code = 0;
    std::string_view bytes;  ///< A view of the parsed text; empty for a sprite.
    Sprite sprite;
    std::optional<Color> color;
    Size size;
};

/// Replaces `characters` with those of UTF-8 text that has the tags of `Text`. A tag that the end of the text cuts off
/// is dropped, and a malformed byte becomes the replacement character.
void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters);

}  // namespace henvale
