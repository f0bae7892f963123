#pragma once

#include "platform/controls/LayoutGroup.h"
#include "platform/scene/RectTransform.h"

namespace henvale {

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    struct Settings {
        Vec2 cellSize{100, 100};
        int columns = 0;  ///< Zero for as many as fit.
        Vec2 spacing;
        Insets padding;
        Vec2 align = Anchor::TOP;  ///< Where the block of cells sits in the room that it does not fill.
        bool fit = false;          ///< The object's height follows its rows.
    };

    explicit GridLayout(const Settings& gridSettings) : settings(gridSettings) {}

    const Settings settings;

private:
    void Arrange(const std::vector<Item>& items) override;
};

}  // namespace henvale
