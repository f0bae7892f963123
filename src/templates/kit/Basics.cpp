/*
 * Supplies the plain pieces that the other templates are put together from: text, pictures, lines
 * of children, and helpers that change how a layout treats a child. The builders add a named
 * child, place it and return the component or object for further changes. AddText is shared by
 * labels and paragraphs, and Line by columns and rows, so that a change there reaches both.
 */
#include "templates/kit/Basics.h"

#include "platform/controls/FitToText.h"
#include "platform/controls/LineLayout.h"
#include "templates/kit/Buttons.h"

namespace henvale::kit {

namespace {

// Height of one line as a share of the font size: text of size 22 gets a box 29.7 high.
constexpr float LINE_HEIGHT = 1.35f;
/// Shares of the font size: half as heavy again as the usual outline, and a drop that clears it.
constexpr float FLOATING_OUTLINE = 0.13f;
constexpr float FLOATING_DROP = 0.09f;

Text& AddText(SceneObject& object, std::string_view content, const TextStyle& style, Vec2 align) {
    auto& text = object.Add<Text>(content, style.size);
    text.color = style.color;
    text.outlined = style.outlined;
    text.alignment = align;
    return text;
}

// Treats a negative value like zero, as not given.
float Or(float value, float fallback) {
    return value > 0 ? value : fallback;
}

template <class Layout>
SceneObject& Line(SceneObject& parent, const LineOptions& options, Vec2 size, bool fit) {
    SceneObject& line = parent.AddChild(options.name).Place(options.at, size, options.anchor);
    // The settings are given by position, so they must stay in the order in which
    // LineLayoutSettings declares its fields.
    line.Add<Layout>(LineLayoutSettings{options.spacing, options.padding, options.align, options.stretch, fit});
    return line;
}

}  // namespace

// Width and height fall back separately, so a caller may give just one of them.
Text& Label(SceneObject& parent, const LabelOptions& options) {
    const Vec2 size{Or(options.size.x, Space::CONTENT_WIDTH), Or(options.size.y, options.style.size * LINE_HEIGHT)};
    SceneObject& object = parent.AddChild(options.name).Place(options.at, size, options.anchor);
    Text& text = AddText(object, options.text, options.style, options.align);
    text.wrap = options.wrap;
    return text;
}

Text& FitAnyAmount(Text& text) {
    text.shrinkToFit = true;
    // A cut number reads as a wrong one; a small one is still right.
    text.minFontSize = 1;
    return text;
}

Text& Floating(Text& text) {
    text.outlined = true;
    text.outlineWidth = FLOATING_OUTLINE;
    text.shadowDrop = FLOATING_DROP;
    // It spends most of its life fading, and must read until it is gone.
    text.outlineFading = 1;
    return text;
}

Text& Paragraph(SceneObject& parent, std::string_view text, const ParagraphOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place({}, {options.width, options.style.size * LINE_HEIGHT});
    Text& paragraph = AddText(object, text, options.style, options.align);
    paragraph.wrap = true;
    // The box starts one line high and FitToText makes it grow. Shrinking would work against that
    // by squeezing the text into the box instead.
    paragraph.shrinkToFit = false;
    object.Add<FitToText>();
    return paragraph;
}

Image& Picture(SceneObject& parent, const PictureOptions& options) {
    const Sprite sprite(options.art);
    // Only a size of zero both ways selects the art's own; with one side given, the other is taken
    // as it stands, even at zero.
    const Vec2 size = options.size == Vec2{} ? sprite.Size() : options.size;
    auto& image =
        parent.AddChild(options.name).Place(options.at, size, options.anchor).Add<Image>(sprite, options.color);
    if (!sprite.IsSliced()) image.fit = Fit::KEEP_ASPECT;
    return image;
}

// Unlike Picture, leaves `fit` alone for art that is not sliced, so a backing may be pulled out of
// shape to cover its object.
Image& Backing(SceneObject& object, std::string_view art, Color color) {
    return object.Add<Image>(Sprite(art), color);
}

SceneObject& Column(SceneObject& parent, const LineOptions& options) {
    const Vec2 size{Or(options.size.x, Space::CONTENT_WIDTH), options.size.y};
    // The width always has a value by now, so the height alone decides whether the column follows
    // its content.
    return Line<VerticalLayout>(parent, options, size, size.y <= 0);
}

// The mirror of Column: here the width may follow the content. The tooltip's header asks for {0,
// 30} and so gets a row 30 high that is as wide as its goal text and padding.
SceneObject& Row(SceneObject& parent, const LineOptions& options) {
    const Vec2 size{options.size.x, Or(options.size.y, BUTTON_SIZE.y)};
    return Line<HorizontalLayout>(parent, options, size, size.x <= 0);
}

SceneObject& Box(SceneObject& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Place({}, size);
}

// Flex and Unmanaged each add a LayoutItem of their own, so give a child one or the other.
SceneObject& Flex(SceneObject& child, float share) {
    child.Add<LayoutItem>(LayoutItem::Settings{.flex = share});
    return child;
}

SceneObject& Unmanaged(SceneObject& child) {
    child.Add<LayoutItem>(LayoutItem::Settings{.ignored = true});
    return child;
}

SceneObject& Divider(SceneObject& parent, float width) {
    SceneObject& divider = Box(parent, "Divider", {width, 8});
    Backing(divider, "ui/divider");
    return divider;
}

}  // namespace henvale::kit
