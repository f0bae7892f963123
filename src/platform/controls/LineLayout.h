#pragma once

#include "platform/controls/LayoutGroup.h"
#include "platform/scene/RectTransform.h"

namespace henvale {

struct LineLayoutSettings {
    float spacing = 0;
    Insets padding;
    Vec2 align = Anchor::CENTRE;  ///< Where the children sit in the room that they do not fill.
    bool stretch = false;         ///< Children fill the line's breadth: a column's width, a row's height.
    bool fit = false;             ///< The object's length follows its content: a column's height, a row's width.
};

/// Children one after another.
class LineLayout : public LayoutGroup {
public:
    using Settings = LineLayoutSettings;

    const Settings settings;

protected:
    LineLayout(Axis axis, const LineLayoutSettings& lineSettings) : settings(lineSettings), _axis(axis) {}

private:
    void Arrange(const std::vector<Item>& items) override;

    Axis _axis;
};

/// A column, from the top: `list.Add<VerticalLayout>(VerticalLayout::Settings{.spacing = 12, .fit = true})`.
class VerticalLayout final : public LineLayout {
public:
    explicit VerticalLayout(const Settings& lineSettings = {}) : LineLayout(Axis::VERTICAL, lineSettings) {}
};

/// A row, from the left.
class HorizontalLayout final : public LineLayout {
public:
    explicit HorizontalLayout(const Settings& lineSettings = {}) : LineLayout(Axis::HORIZONTAL, lineSettings) {}
};

}  // namespace henvale
