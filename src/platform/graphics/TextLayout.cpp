/*
 * Turns rich text into placed glyphs. SetText looks up each character's glyph, advance and kerning
 * once, in font sizes, so that a layout at another size only has to multiply. Measure and Arrange
 * both break lines into the shared `_lines`, and each keeps its last answer until the settings or
 * the text change. Arrange writes pens and sizes into the placements that SetText made, so they
 * hold a layout only once Arrange has run after it.
 */
#include "platform/graphics/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/Font.h"

namespace henvale {
namespace {

// In font sizes. A line is one font size high, with its capitals in the middle.
constexpr float LINE_PITCH = 1.18f;
constexpr float INLINE_SPRITE_HEIGHT = 1.1f;
constexpr float INLINE_SPRITE_GAP = 0.1f;

/// Lets text fit a box of its own preferred size, whatever the rounding.
constexpr float TOLERANCE = 0.05f;
constexpr int SHRINK_SEARCH_STEPS = 10;

// A side of 100 gives a limit of 100.05; a side of zero or less gives none.
float LimitOf(float side) {
    return side > 0 ? side + TOLERANCE : std::numeric_limits<float>::infinity();
}

bool IsWithin(Vec2 size, Vec2 box) {
    return size.x <= LimitOf(box.x) && size.y <= LimitOf(box.y);
}

}  // namespace

// The sprite keeps its proportions: one of 40 by 20 becomes 2.2 by 1.1 font sizes, and SetText
// then advances the pen by 2.3. One without height gets an empty size instead of a division by
// zero.
Rect TextLayout::InlineRect(Sprite sprite) {
    const Vec2 own = sprite.Size();
    const Vec2 size = own.y > 0 ? own * (INLINE_SPRITE_HEIGHT / own.y) : Vec2{};
    return Rect::Around({size.x / 2, Font::Get().CapHeight() / 2}, size);
}

void TextLayout::SetText(std::string_view text) {
    ParseRichText(text, _characters);
    _measuredFor.reset();
    _arrangedFor.reset();

    Font& font = Font::Get();
    _placements.clear();
    int previousGlyph = 0;
    for (const RichCharacter& character : _characters) {
        Placement placement;
        if (character.sprite) {
            placement.advance = InlineRect(character.sprite).max.x + INLINE_SPRITE_GAP;
        } else if (character.code >= ' ') {
            placement.glyph = font.GlyphOf(character.code);
            placement.advance = font.Advance(placement.glyph);
            placement.kerning = previousGlyph != 0 ? font.Kerning(previousGlyph, placement.glyph) : 0;
        }
        // Sprites and control characters leave 0 here, so the character after them is not kerned.
        previousGlyph = placement.glyph;
        _placements.push_back(placement);
    }
}

// The line includes the spaces or the line feed that end it; its width does not.
TextLayout::Line TextLayout::TakeLine(int first, float fontSize, float maxWidth) const {
    Line line{first, first};
    // The line as it stood after its last blank, to fall back on when the next word does not fit.
    std::optional<Line> beforeWord;
    float pen = 0;
    while (line.end < Count(_characters)) {
        const RichCharacter& character = _characters[line.end];
        const Placement& placement = _placements[line.end];
        const float size = character.size.For(fontSize);
        const bool blank = character.code == ' ' || character.code == '\n';
        // The first character's kerning belongs to a neighbour on the line before, so it is left
        // out. Arrange must skip it too, or the pens would not match this width.
        pen += (placement.advance + (line.end > first ? placement.kerning : 0)) * size;

        // Blanks may hang over the limit. With a limit of 50 and advances of 10, "ab cdef"
        // overruns at the "e" and returns "ab " with a width of 20. The test of the width lets
        // even a box narrower than one glyph take a character, so BreakLines always moves on.
        if (!blank && pen > maxWidth && line.width > 0) {
            line.splitsWord = true;
            return beforeWord.value_or(line);
        }
        ++line.end;
        line.size = std::max(line.size, size);
        if (!blank) line.width = pen;
        if (character.code == '\n') break;
        if (blank && line.width > 0) beforeWord = line;
    }
    return line;
}

// Lines are measured unshrunk, against a box that is larger instead. Returns the size of them all after shrinking.
Vec2 TextLayout::BreakLines(const Settings& settings, float shrink) {
    // A box of 100 at a shrink of 0.5 allows lines of 200.1 before shrinking.
    const float maxWidth = LimitOf(settings.wrap ? settings.box.x : 0) / shrink;
    _lines.clear();
    Vec2 size;
    float top = 0;
    for (int first = 0; first < Count(_characters); first = _lines.back().end) {
        Line& line = _lines.emplace_back(TakeLine(first, settings.fontSize, maxWidth));
        line.top = top;
        // The height ends with the last line itself, not its pitch: two lines of size 20 at
        // spacing 1 are 23.6 + 20 = 43.6 high.
        size = {std::max(size.x, line.width), top + line.size};
        top += line.size * LINE_PITCH * settings.lineSpacing;
    }
    return size * shrink;
}

Vec2 TextLayout::Measure(const Settings& settings) {
    if (_measuredFor != settings) _measured = BreakLines(settings, 1);
    _measuredFor = settings;
    return _measured;
}

bool TextLayout::Fits(const Settings& settings, float shrink) {
    // BreakLines has to run first, since the check for split words reads the lines that it leaves.
    return IsWithin(BreakLines(settings, shrink), settings.box) &&
           std::none_of(_lines.begin(), _lines.end(), [](const Line& line) { return line.splitsWord; });
}

float TextLayout::LargestShrinkThatFits(const Settings& settings) {
    if (settings.minFontSize >= settings.fontSize || Fits(settings, 1)) return 1;
    // Halves the range between a shrink taken as fitting and one known to be too large. From 40
    // down to 20 it starts with 0.5 and 1 and tries 0.75 first. The lower end is not tested, so
    // the result may still overflow, which Arrange reports.
    float fits = std::max(settings.minFontSize, 1.0f) / std::max(settings.fontSize, 1.0f);
    float tooLarge = 1;
    for (int step = 0; step < SHRINK_SEARCH_STEPS; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (Fits(settings, middle) ? fits : tooLarge) = middle;
    }
    return fits;
}

void TextLayout::Arrange(const Settings& settings) {
    if (_arrangedFor == settings) return;
    _arrangedFor = settings;

    _shrink = LargestShrinkThatFits(settings);
    // The search may have ended on a shrink that did not fit, so the lines are broken again with
    // the chosen one.
    const Vec2 size = BreakLines(settings, _shrink);
    _overflows = !IsWithin(size, settings.box);
    // Alignment shares out the space left over: 120 in a box of 200 at 0.5 starts at 40. Without a
    // box side it starts at -60, centred on the origin.
    const Vec2 corner = (settings.box - size) * settings.alignment;
    _bounds = {corner, corner + size};

    // With capitals 0.7 high, 0.15 stays free above them, so the baseline lies 0.85 below the
    // line's top.
    const float baselineDepth = (1 + Font::Get().CapHeight()) / 2;
    for (const Line& line : _lines) {
        Vec2 pen{(settings.box.x - line.width * _shrink) * settings.alignment.x,
                 _bounds.max.y - (line.top + line.size * baselineDepth) * _shrink};
        for (int index = line.first; index < line.end; ++index) {
            Placement& placement = _placements[index];
            placement.size = _characters[index].size.For(settings.fontSize) * _shrink;
            if (index > line.first) pen.x += placement.kerning * placement.size;
            placement.pen = pen;
            pen.x += placement.advance * placement.size;
        }
    }
}

}  // namespace henvale
