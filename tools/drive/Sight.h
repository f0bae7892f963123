#pragma once

#include <string>
#include <vector>

#include "drive/Target.h"
#include "platform/scene/DrawList.h"

namespace henvale {

/// A visible label or control.
struct ScreenItem {
    Handle<SceneObject> object;
    std::string name;
    std::string tag;
    std::string text;        ///< Without tags. Of a control, its labels joined by spaces.
    Rect rect;               ///< The part that is on the screen.
    bool isControl = false;  ///< It takes presses itself.
    bool touchable = false;  ///< It is an enabled control, or the label of one, and a finger can reach it.
};

/// One look at the screen, as a player sees it. Valid until the scene next changes.
class Sight {
public:
    Sight();

    /// Back to front.
    std::vector<ScreenItem> Items() const;
    /// Whatever draws on the screen or catches touches there, with its ancestors; back to front.
    std::vector<SceneObject*> Objects() const;
    /// The visible labels at or below `object`, joined by spaces.
    std::string TextWithin(const SceneObject& object) const;

    /// The active objects that a target names, front to back, with those that are out of sight last.
    std::vector<SceneObject*> Find(const Target& target) const;
    /// The part of the screen that an object and what it draws take up; empty if it is out of sight.
    Rect VisibleRect(const SceneObject& object) const;

    struct Aim {
        std::optional<Vec2> point;
        std::string obstacle;  ///< Why there is no point: "Sell is covered by ShopDialog/Backdrop".
    };
    /// Where to put a finger so that it lands on the target.
    Aim AimAt(const Target& target) const;
    /// Says that nothing answers to the target, with a hint where there is one.
    std::string WhyMissing(const Target& target) const;

private:
    struct Label {
        const DrawItem* item;
        std::string text;
    };

    Aim AimAt(const SceneObject& object, const std::string& description) const;
    std::vector<SceneObject*> FindLabels(std::string_view text) const;
    const DrawItem* HitAt(Vec2 point) const;
    const DrawItem* FrontmostWithin(const SceneObject& object) const;
    bool IsTouchable(const SceneObject& object) const;

    std::vector<DrawItem> _items;  ///< What is on the screen, back to front.
    std::vector<Label> _labels;
};

}  // namespace henvale
