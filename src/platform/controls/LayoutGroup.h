#pragma once

#include "platform/controls/Layout.h"
#include "platform/math/Rect.h"

namespace henvale {

/// Special treatment for one child of a layout group. Read when the group next arranges its children.
class LayoutItem final : public Component {
public:
    struct Settings {
        bool ignored = false;  ///< Keeps its own place, like a backdrop or a badge.
        float flex = 0;        ///< Above zero, its length is this share of what the others leave over in the line.
    };

    explicit LayoutItem(Settings itemSettings) : settings(itemSettings) {}

    const Settings settings;
};

/// Places the active children of its object, in order. It takes over their anchors and positions and keeps their
/// pivots; a child's size is its `sizeDelta`. To animate a child's position, move something inside it.
class LayoutGroup : public Layout {
protected:
    struct Item {
        SceneObject* object;
        float flex;
    };

    virtual void Arrange(const std::vector<Item>& items) = 0;

    /// Gives a child its size, with its top left corner that far right of and below the group's.
    static void PlaceChild(SceneObject& child, Vec2 fromTopLeft, Vec2 size);
    /// Resizes the group's own object, about its pivot.
    void Resize(Vec2 size);

private:
    struct SeenChild {
        Handle<SceneObject> object;
        Vec2 size;
    };

    bool Refresh() final;
    bool HasChanged() const;

    std::vector<Item> _items;
    std::vector<SeenChild> _seenChildren;
    Vec2 _seenSize{-1, -1};
};

}  // namespace henvale
