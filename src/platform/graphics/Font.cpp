/*
 * Loads the one font on first use, gives its metrics as shares of the font size, and draws glyphs
 * with a grown outline and a drop. Text first goes through GlyphOf, whose glyph numbers the other
 * methods take. Rasterise combines two views of the same contours: the coverage bitmap tells
 * inside from outside, and a distance field tells how far each pixel is from the edge. A font that
 * fails its check ends in a StartupError, so the later methods can count on a working font.
 */
#include "platform/graphics/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/device/AssetFolder.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

constexpr std::string_view FONT_FILE = "fonts/Dosis-ExtraBold.otf";
constexpr int LINES_PER_CURVE = 6;
/// Extra room after each glyph, in font sizes, for the bolder faces and their outlines.
constexpr float TRACKING = 0.016f;

/// The reader trusts its input and would crash on a damaged file. The big-endian words of a whole one have a fixed sum.
bool IsIntact(std::string_view file) {
    // Belongs to this very font file; another file needs another sum.
    constexpr std::uint32_t OPENTYPE_CHECKSUM = 0xB1B0AFBA;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // The first byte of each four is shifted by 24 bits, the last by 0. The unsigned sum is
        // meant to wrap around.
        sum += std::uint32_t{static_cast<unsigned char>(file[i])} << (24 - i % 4 * 8);
    }
    return sum == OPENTYPE_CHECKSUM;
}

/// For each pixel, the distance to the nearest of the lines added, as far as `reach`.
class DistanceField {
public:
    // Squares start at the square of the reach, so pixels that no line comes near read as exactly
    // that far away.
    DistanceField(int width, int height, float reach)
        : _width(width),
          _height(height),
          _reach(reach),
          _squares(static_cast<std::size_t>(width) * height, reach * reach) {}

    void AddLine(Vec2 from, Vec2 to) {
        const Vec2 line = to - from;
        // The lower limit keeps a line of no length from dividing by zero; it then acts as a
        // point.
        const float inverseSquare = 1 / std::max(Dot(line, line), 1e-6f);
        const auto [left, right] = Span(from.x, to.x, _width);
        const auto [top, bottom] = Span(from.y, to.y, _height);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec2 offset = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - from;
                // The nearest point on the line is clamped to its ends. For a line from (0, 0) to
                // (4, 0) and an offset of (6, 3), the share 1.5 becomes 1, which leaves (2, 3) and
                // a square of 13.
                const Vec2 away = offset - line * Clamp01(Dot(offset, line) * inverseSquare);
                float& square = _squares[y * _width + x];
                square = std::min(square, Dot(away, away));
            }
        }
    }

    // A cubic Bézier curve, approximated by straight lines of equal steps in `t`.
    void AddCurve(Vec2 from, Vec2 first, Vec2 second, Vec2 to) {
        Vec2 previous = from;
        for (int step = 1; step <= LINES_PER_CURVE; ++step) {
            const float t = static_cast<float>(step) / LINES_PER_CURVE;
            const float s = 1 - t;
            const Vec2 point =
                from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + to * (t * t * t);
            AddLine(previous, point);
            previous = point;
        }
    }

    // Distances are compared as squares, so the root is taken just once for each reading.
    float At(int index) const { return std::sqrt(_squares[index]); }

private:
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

    // The pixels within reach along one axis, with the end excluded. From 5 to 8 with a reach of
    // 2, that is 3 to 11, unless the field ends sooner.
    std::pair<int, int> Span(float a, float b, int size) const {
        return {std::max(0, static_cast<int>(std::min(a, b) - _reach)),
                std::min(size, static_cast<int>(std::max(a, b) + _reach) + 1)};
    }

    int _width;
    int _height;
    float _reach;
    std::vector<float> _squares;
};

/// Adds a glyph's contours; `pen` is where its origin lies in the field.
void Trace(const stbtt_fontinfo& font, int glyph, float scale, Vec2 pen, DistanceField& field) {
    // Font outlines have y up, the field has it down.
    const auto toPixels = [&](float x, float y) { return pen + Vec2{x, -y} * scale; };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&font, glyph, &vertices);
    Vec2 from;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        const Vec2 to = toPixels(vertex.x, vertex.y);
        const Vec2 control = toPixels(vertex.cx, vertex.cy);
        switch (vertex.type) {
            case STBTT_vline: field.AddLine(from, to); break;
            case STBTT_vcurve:
                // A quadratic curve is the same as a cubic one whose controls lie two thirds of
                // the way to its single control. Ends 0 and 6 with control 3 give 2 and 4.
                field.AddCurve(from, Lerp(from, control, 2.0f / 3), Lerp(to, control, 2.0f / 3), to);
                break;
            case STBTT_vcubic: field.AddCurve(from, control, toPixels(vertex.cx1, vertex.cy1), to); break;
            // A move draws nothing, but sets `from` for the contour that follows.
            default: break;
        }
        from = to;
    }
    stbtt_FreeShape(&font, vertices);
}

/// Joins the shape with a copy of itself `drop` pixels further down.
void AddDrop(Bitmap& shape, float drop) {
    const int whole = static_cast<int>(drop);
    const auto coverage = [&shape](int x, int y) { return y < 0 ? 0 : static_cast<float>(shape.Row(y)[x].a) / 255; };
    // Goes upwards because it works in place: the copy is read from rows above, which must still
    // hold the original shape. A drop of 2.25 mixes three quarters of the row 2 above with a
    // quarter of the row 3 above.
    for (int y = shape.Height() - 1; y >= whole; --y) {
        for (int x = 0; x < shape.Width(); ++x) {
            const float copy =
                Lerp(coverage(x, y - whole), coverage(x, y - whole - 1), drop - static_cast<float>(whole));
            const std::uint8_t white = ToByte(std::max(coverage(x, y), copy));
            shape.Row(y)[x] = {white, white, white, white};
        }
    }
}

}  // namespace

Font& Font::Get() {
    // If the constructor throws, the static stays unbuilt and the next call tries again.
    static Font font;
    return font;
}

Font::Font() : _file(AssetFolder::Read(FONT_FILE).value_or("")), _info(std::make_unique<stbtt_fontinfo>()) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(_file.data());
    // The font info keeps a pointer to these bytes, so `_file` must stay in place and unchanged
    // while the font is in use.
    if (!IsIntact(_file) || !stbtt_InitFont(_info.get(), bytes, 0)) {
        throw StartupError("the font " + AssetFolder::PathOf(FONT_FILE) + " is missing or broken");
    }
    _sizePerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    int top = 0;
    // The top of the H, in font units above the baseline, serves as the height of capitals.
    stbtt_GetCodepointBox(_info.get(), 'H', nullptr, nullptr, nullptr, &top);
    _capHeight = static_cast<float>(top) * _sizePerUnit;
}

Font::~Font() = default;

int Font::GlyphOf(char32_t character) const {
    // The font's zero has a dot in it, and reads as an eight once it is outlined.
    if (character == '0') character = 'O';
    const int glyph = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
    // Glyph 0 stands for a character that the font lacks.
    return glyph != 0 ? glyph : stbtt_FindGlyphIndex(_info.get(), '?');
}

float Font::Advance(int glyph) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, nullptr);
    return static_cast<float>(advance) * _sizePerUnit + TRACKING;
}

float Font::Kerning(int leftGlyph, int rightGlyph) {
    // The pair shares one key, the left glyph in the upper 16 bits: 1 and 2 give 65538. Pairs
    // without kerning are kept as well, so each is looked up in the font once.
    const auto [pair, isNew] = _kerning.try_emplace(static_cast<std::uint32_t>(leftGlyph) << 16U | rightGlyph);
    if (isNew) {
        pair->second = static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), leftGlyph, rightGlyph)) * _sizePerUnit;
    }
    return pair->second;
}

GlyphPicture Font::Rasterise(int glyph, float pixelSize, const GlyphStyle& style) const {
    const float scale = _sizePerUnit * pixelSize;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBox(_info.get(), glyph, scale, scale, &left, &top, &right, &bottom);
    // Glyphs without ink, such as the space, give an empty picture.
    if (right <= left || bottom <= top) return {};

    const float grow = style.grow * pixelSize;
    const float drop = style.drop * pixelSize;
    // Room for the outline on each side, and one pixel more for its soft rim. The drop needs extra
    // rows at the bottom alone.
    const int margin = static_cast<int>(std::ceil(grow)) + 1;
    const int width = right - left + 2 * margin;
    const int height = bottom - top + 2 * margin + static_cast<int>(std::ceil(drop));
    const Vec2 pen{static_cast<float>(margin - left), static_cast<float>(margin - top)};

    std::vector<unsigned char> inside(static_cast<std::size_t>(width) * height);
    // Written into the middle of the larger buffer, with its full width as the stride; the margin
    // stays 0.
    stbtt_MakeGlyphBitmap(_info.get(), &inside[margin * width + margin], right - left, bottom - top, width, scale,
                          scale, glyph);
    // Past `grow` + 0.5 a pixel is clear anyway, so exact distances are not needed beyond this
    // reach.
    DistanceField field(width, height, grow + 1);
    Trace(*_info, glyph, scale, pen, field);

    Bitmap shape(width, height);
    for (int index = 0; Pixel & pixel : shape.Pixels()) {
        const float outside = inside[index] > 127 ? -field.At(index) : field.At(index);
        // The rim fades over one pixel. With `grow` 3, a pixel 2.5 outside is full, one at 3 gets
        // 128 and one at 3.5 gets 0. Taking the larger value keeps the outline from thinning the
        // glyph's own coverage.
        const std::uint8_t white = std::max(inside[index], ToByte(grow - outside + 0.5f));
        pixel = {white, white, white, white};
        ++index;
    }
    if (drop > 0) AddDrop(shape, drop);

    // Bounds are measured from the glyph's origin with y up, then divided into font sizes. With a
    // height of 40, `pen.y` 30 and `pixelSize` 20, they reach from -0.5 to 1.5.
    const Vec2 lowerLeft{-pen.x, pen.y - static_cast<float>(height)};
    const Vec2 upperRight{static_cast<float>(width) - pen.x, pen.y};
    return {std::move(shape), {lowerLeft / pixelSize, upperRight / pixelSize}};
}

}  // namespace henvale
