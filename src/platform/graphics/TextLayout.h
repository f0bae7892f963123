#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/RichText.h"

namespace henvale {

/// Breaks a label's text into lines and places its characters. It remembers its last answers and reuses its memory.
class TextLayout {
public:
    struct Settings {
        float fontSize;
        float minFontSize;
        float lineSpacing;
        bool wrap;
        Vec2 alignment;
        Vec2 box;  ///< A side of zero length sets no limit.

        bool operator==(const Settings&) const = default;
    };

    struct Placement {
        int glyph = 0;
        float advance = 0;  ///< In font sizes, as is the kerning.
        float kerning = 0;  ///< Against the character before it.
        Vec2 pen;           ///< On the baseline, from the box's lower left corner.
        float size = 0;
    };

    /// The text must stay as it is until the next call.
    void SetText(std::string_view text);
    std::span<const RichCharacter> Characters() const { return _characters; }

    /// The size of the text unshrunk, wrapped at the box's width.
    Vec2 Measure(const Settings& settings);

    /// Shrinks the text to the box and places it; the queries below tell the result.
    void Arrange(const Settings& settings);
    std::span<const Placement> Placements() const { return _placements; }
    const Rect& Bounds() const { return _bounds; }
    float Shrink() const { return _shrink; }
    bool Overflows() const { return _overflows; }

    /// Where an inline sprite is drawn, in font sizes from the pen.
    static Rect InlineRect(Sprite sprite);

private:
    struct Line {
        int first;
        int end;
        float width = 0;
        float size = 0;  ///< Of its largest character.
        float top = 0;   ///< Below the top of the first line.
        bool splitsWord = false;
    };

    Line TakeLine(int first, float fontSize, float maxWidth) const;
    Vec2 BreakLines(const Settings& settings, float shrink);
    bool Fits(const Settings& settings, float shrink);
    float LargestShrinkThatFits(const Settings& settings);

    std::vector<RichCharacter> _characters;
    std::vector<Placement> _placements;
    std::vector<Line> _lines;

    std::optional<Settings> _measuredFor;
    Vec2 _measured;

    std::optional<Settings> _arrangedFor;
    Rect _bounds;
    float _shrink = 1;
    bool _overflows = false;
};

}  // namespace henvale
