#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Ink.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/RectTransform.h"

namespace henvale {

class TextLayout;

/// Draws UTF-8 text in its object's rectangle; on an object without one, about its position. The face has `color`.
///
/// Tags: `<color=#RRGGBB>` or `<color=#RRGGBBAA>` up to `</color>`, `<size=N>` or `<size=N%>` up to `</size>`, and
/// `<sprite="icons/coin" index=0>` for a picture in the line. Anything else in angle brackets is shown as it is.
/// Changing the text or a field is cheap: the layout waits until it is drawn or measured.
class Text final : public Graphic {
public:
    static constexpr int ALL_CHARACTERS = -1;
    static constexpr float UNLIMITED_WIDTH = 1e9f;

    Text();
    explicit Text(std::string_view text, float size = 28);
    ~Text() override;

    float fontSize = 28;
    Vec2 alignment = Anchor::CENTRE;  ///< Any of the nine `Anchor` points.
    bool wrap = false;                ///< Breaks lines at the rectangle's width. "\n" always breaks.
    bool shrinkToFit = true;          ///< Gets smaller, down to `minFontSize`, rather than leave the rectangle.
    float minFontSize = 12;
    float lineSpacing = 1;  ///< A factor on the usual distance between lines.

    bool outlined = true;  ///< With its drop shadow. For light text on colour; ink on cream goes without.
    Color outlineColor = INK;
    float outlineWidth = 0.085f;  ///< Beyond the face, as a share of the font size.
    float shadowDrop = 0.06f;     ///< As a share of the font size.
    /// The outline's alpha is the face's to this power. Squared, it fades ahead of the face and never muddies it; as it
    /// is, fading text keeps its outline to the end.
    float outlineFading = 2;

    /// Shows only so many characters, each where it stands in the whole text. A sprite counts as one, a tag as none.
    int maxVisibleCharacters = ALL_CHARACTERS;

    void SetText(std::string_view text);
    /// As it was set, with its tags.
    const std::string& GetText() const { return _text; }
    /// The whole text without tags and sprites.
    std::string PlainText() const;
    /// What `maxVisibleCharacters` must reach to show everything.
    int CharacterCount() const;

    /// The room that the text needs at `fontSize`; wrapped at `maxWidth` if it wraps.
    Vec2 PreferredSize(float maxWidth = UNLIMITED_WIDTH) const;
    /// The font size after shrinking to fit.
    float FittedFontSize() const;
    /// Whether it leaves its rectangle, even after shrinking.
    bool Overflows() const;

    void Draw(Painter& painter, const DrawItem& item) override;

private:
    void CopyTo(SceneObject& copy) const override;
    TextLayout& Parsed() const;
    const TextLayout& FittedTo(Vec2 box) const;

    std::string _text;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable bool _textChanged = true;
};

}  // namespace henvale
