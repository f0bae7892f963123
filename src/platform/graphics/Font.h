#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphics/Bitmap.h"
#include "platform/math/Rect.h"

struct stbtt_fontinfo;

namespace henvale {

/// How a glyph's shape is changed, in font sizes. The default is its face.
struct GlyphStyle {
    float grow = 0.008f;  ///< On all sides, with round joins. Faces are a touch bolder than the font's own.
    float drop = 0;       ///< A second copy of the shape lies this far down.
};

struct GlyphPicture {
    Bitmap bitmap;  ///< White.
    Rect bounds;    ///< In font sizes from the pen on the baseline.
};

/// The game's one typeface. Its measures are in font sizes and unhinted, so text scales without jumps.
class Font {
public:
    /// Throws StartupError if the font cannot be read.
    static Font& Get();
    ~Font();

    /// A character that the font lacks gives the question mark.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(int leftGlyph, int rightGlyph);
    float CapHeight() const { return _capHeight; }

    GlyphPicture Rasterise(int glyph, float pixelSize, const GlyphStyle& style) const;

private:
    Font();

    std::string _file;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _sizePerUnit = 0;
    float _capHeight = 0;
    std::unordered_map<std::uint32_t, float> _kerning;
};

}  // namespace henvale
