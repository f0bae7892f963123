#pragma once

#include <string>

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "templates/kit/Theme.h"

namespace henvale::kit {

// Every builder adds one child to `parent`. Its centre goes `at` that offset (y up) from the parent's `anchor`;
// a column, row or list places its children itself, and only their `size` counts.

struct LabelOptions {
    std::string name = "Label";
    std::string text;
    TextStyle style = Type::BODY;
    Vec2 align = Anchor::CENTRE;
    bool wrap = false;
    /// The text shrinks to fit. A zero width or height takes that of a dialog's body, or of one line.
    Vec2 size;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
Text& Label(SceneObject& parent, const LabelOptions& options);
/// Lets a label that shows an amount shrink as far as it must to show it whole, however large the amount grows.
Text& FitAnyAmount(Text& text);
/// Gives text that floats over the farm a heavy ink outline and a long drop, so that it reads over any room, hen or
/// egg.
Text& Floating(Text& text);

struct ParagraphOptions {
    std::string name = "Paragraph";
    TextStyle style = Type::BODY;
    Vec2 align = Anchor::TOP;
    float width = Space::CONTENT_WIDTH - 24;
};
/// Wrapped text that is as tall as it needs to be, for a column.
Text& Paragraph(SceneObject& parent, std::string_view text, const ParagraphOptions& options = {});

struct PictureOptions {
    std::string name = "Picture";
    std::string art;  ///< May be empty, for behaviour to fill in.
    Color color;
    /// Zero for the art's own. A nine-slice fills it; anything else keeps its shape.
    Vec2 size;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
Image& Picture(SceneObject& parent, const PictureOptions& options);

/// Puts a picture, stretched or sliced, on the object itself, behind its children.
Image& Backing(SceneObject& object, std::string_view art, Color color = {});

struct LineOptions {
    std::string name = "Line";
    float spacing = Space::GAP;
    Insets padding;
    Vec2 align = Anchor::CENTRE;
    bool stretch = false;  ///< The children fill its breadth.
    /// A zero length (a column's height, a row's width) follows the content. A zero breadth takes the width of a
    /// dialog's body, or the height of a button.
    Vec2 size;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
SceneObject& Column(SceneObject& parent, const LineOptions& options = {});
SceneObject& Row(SceneObject& parent, const LineOptions& options = {});

/// An empty rectangle: a gap in a column or row, or a place to put things by hand.
SceneObject& Box(SceneObject& parent, std::string name, Vec2 size);
/// Lets a child of a column or row of fixed length take a share of the room that the others leave.
SceneObject& Flex(SceneObject& child, float share = 1);
/// Lets a child of a column or row keep its own place.
SceneObject& Unmanaged(SceneObject& child);
/// A dashed line across a column.
SceneObject& Divider(SceneObject& parent, float width = Space::CONTENT_WIDTH);

}  // namespace henvale::kit
