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
    const LineLayoutSettings settings;

protected:
    LineLayout(Axis axis, const LineLayoutSettings& lineSettings) : settings(lineSettings), _axis(axis) {}

private:
    void Arrange(const std::vector<Item>& items) override;

    Axis _axis;
};

/// A column, from the top: `list.Add<VerticalLayout>(LineLayoutSettings{.spacing = 12, .stretch = true, .fit = true})`.
class VerticalLayout final : public LineLayout {
public:
    using Settings = LineLayoutSettings;
    explicit VerticalLayout(const Settings& lineSettings = {}) : LineLayout(Axis::VERTICAL, lineSettings) {}
};

/// A row, from the left.
class HorizontalLayout final : public LineLayout {
public:
    using Settings = LineLayoutSettings;
    explicit HorizontalLayout(const Settings& lineSettings = {}) : LineLayout(Axis::HORIZONTAL, lineSettings) {}
};

}  // namespace henvale
