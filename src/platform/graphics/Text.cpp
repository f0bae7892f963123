/*
 * Keeps a label's text and its lazily built layout, and paints the result. Setting the text only
 * raises a flag; measuring or drawing goes through Parsed, which parses again if needed, and the
 * current fields are then passed to the layout as settings. That is why the const methods change
 * the mutable members, and why changing a public field needs no notice.
 */
#include "platform/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Font.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/TextLayout.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

TextLayout::Settings SettingsOf(const Text& text, Vec2 box) {
    return {.fontSize = text.fontSize,
            .minFontSize = text.shrinkToFit ? text.minFontSize : text.fontSize,
            .lineSpacing = text.lineSpacing,
            .wrap = text.wrap,
            .alignment = text.alignment,
            .box = box};
}

}  // namespace

Text::Text() = default;

Text::Text(std::string_view text, float size) : fontSize(size), _text(text) {}

// Defined here, where TextLayout is complete, because the unique_ptr must be able to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    // Setting the same text again keeps the parsed layout.
    if (text == _text) return;
    _text = text;
    _textChanged = true;
}

TextLayout& Text::Parsed() const {
    if (!_layout) _layout = std::make_unique<TextLayout>();
    // The flag starts out true, so a new layout gets its text on first use.
    if (_textChanged) _layout->SetText(_text);
    _textChanged = false;
    return *_layout;
}

const TextLayout& Text::FittedTo(Vec2 box) const {
    TextLayout& layout = Parsed();
    layout.Arrange(SettingsOf(*this, box));
    return layout;
}

std::string Text::PlainText() const {
    std::string plain;
    // A sprite has no bytes and adds nothing.
    for (const RichCharacter& character : Parsed().Characters()) plain += character.bytes;
    return plain;
}

int Text::CharacterCount() const {
    return Count(Parsed().Characters());
}

Vec2 Text::PreferredSize(float maxWidth) const {
    return Parsed().Measure(SettingsOf(*this, {maxWidth, 0}));
}

float Text::FittedFontSize() const {
    return fontSize * FittedTo(Object().Size()).Shrink();
}

bool Text::Overflows() const {
    return FittedTo(Object().Size()).Overflows();
}

void Text::Draw(Painter& painter, const DrawItem& item) {
    if (_text.empty() || color.a <= 0 || fontSize <= 0) return;
    const TextLayout& layout = FittedTo(item.rect.Size());
    // Placements are measured from the rectangle's minimum corner, so the origin moves there.
    const Affine boxToScreen = item.toScreen * Affine{.origin = item.rect.min};
    // The negative inset widens the bounds by half a font size, so that outlines and shadows
    // reaching past the layout are not culled too early.
    if (!painter.IsVisible(boxToScreen.Bounds(layout.Bounds().Inset(Insets::All(-fontSize / 2))))) return;

    const float scale = std::max(item.toScreen.xAxis.Length(), item.toScreen.yAxis.Length());
    const auto characters = layout.Characters();
    // A negative limit shows everything, and one beyond the end is cut to the count.
    const int shown = maxVisibleCharacters < 0 ? Count(characters) : std::min(maxVisibleCharacters, Count(characters));

    const auto toScreen = [&](int index) {
        const TextLayout::Placement& placement = layout.Placements()[index];
        // Glyph rectangles come in font sizes from the pen, so the placement's size is the scale:
        // at size 28, 0.5 lands 14 units from the pen.
        return boxToScreen * Affine{{placement.size, 0}, {0, placement.size}, placement.pen};
    };
    const auto drawGlyph = [&](int index, const GlyphStyle& style, Color tint) {
        // Spaces and control characters have nothing to draw. Sprites have code 0, so the outline
        // pass skips them here too.
        if (characters[index].code <= ' ') return;
        const TextLayout::Placement& placement = layout.Placements()[index];
        // UseGlyph is an argument, so it has chosen the glyph's picture before Fill draws with it.
        painter.Fill(toScreen(index), painter.UseGlyph(placement.glyph, placement.size * scale, style), tint);
    };
    const auto faceColor = [&](int index) {
        const std::optional<Color>& tagged = characters[index].color;
        // A tag replaces the colour but still fades with the text: alpha 0.5 in the tag and 0.8 on
        // the label give 0.4.
        return tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
    };

    // All outlines go first, so that none covers its neighbour's face. By default they fade faster than the faces,
    // or they would show through them and turn fading text muddy.
    for (int index = 0; outlined && index < shown; ++index) {
        // At the default power of 2, a face at alpha 0.5 has an outline factor of 0.25.
        const float alpha = std::pow(faceColor(index).a, outlineFading);
        drawGlyph(index, {outlineWidth, shadowDrop}, outlineColor.WithAlpha(outlineColor.a * alpha * item.alpha));
    }
    for (int index = 0; index < shown; ++index) {
        if (const Sprite sprite = characters[index].sprite) {
            // An inline sprite takes the label's alpha, but neither its colour nor that of a tag
            // around it.
            painter.Quad(sprite, toScreen(index), TextLayout::InlineRect(sprite), Color{}.WithAlpha(color.a));
        } else {
            drawGlyph(index, {}, faceColor(index));
        }
    }
}

// The fields are copied one by one, so a new field must be added here or copies will keep its
// default. The layout is not shared; the twin parses its own text when first needed.
void Text::CopyTo(SceneObject& copy) const {
    Text& twin = copy.Add<Text>(_text, fontSize);
    twin.color = color;
    twin.touchable = touchable;
    twin.touchInsets = touchInsets;
    twin.alignment = alignment;
    twin.wrap = wrap;
    twin.shrinkToFit = shrinkToFit;
    twin.minFontSize = minFontSize;
    twin.lineSpacing = lineSpacing;
    twin.outlined = outlined;
    twin.outlineColor = outlineColor;
    twin.outlineWidth = outlineWidth;
    twin.shadowDrop = shadowDrop;
    twin.outlineFading = outlineFading;
    twin.maxVisibleCharacters = maxVisibleCharacters;
    twin.SetEnabled(IsEnabled());
}

}  // namespace henvale
