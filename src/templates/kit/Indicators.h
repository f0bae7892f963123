#pragma once

#include "platform/controls/Slider.h"
#include "templates/kit/Buttons.h"
#include "ui/hud/LoadBar.h"
#include "ui/widgets/GenericTimerPanel.h"
#include "ui/widgets/StarViewBehaviour.h"

namespace henvale::kit {

struct ProgressBarOptions {
    std::string name = "ProgressBar";
    Tone tone = Tone::GREEN;
    Vec2 size{280, 32};
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
struct ProgressBarParts {
    SceneObject& object;
    Slider& slider;  ///< Drives the fill; it starts at 0.
    /// White art, coloured by its tint. It is stretched over its parent, and its right anchor is the progress.
    Image& fill;
    Text& label;  ///< Over the bar; empty at first.
};
ProgressBarParts ProgressBar(SceneObject& parent, const ProgressBarOptions& options = {});
/// Has a `LoadBar` move the fill, in place of the slider.
LoadBar& AddLoadBar(const ProgressBarParts& bar);

struct StarRowOptions {
    std::string name = "Stars";
    int count = 5;
    float starSize = 36;
    float spacing = 0;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
/// The stars are its children "Star0", "Star1" and so on.
StarViewBehaviour& StarRow(SceneObject& parent, const StarRowOptions& options = {});

/// A label on a backing of its own.
struct TagParts {
    SceneObject& object;
    Text& label;
};

struct BadgeOptions {
    std::string name = "Badge";
    std::string text;
    Tone tone = Tone::RED;
    float tilt = 0;  ///< Degrees, anticlockwise.
    Vec2 size{88, 36};
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
/// A small coloured tag, such as "NEW" or "x2".
TagParts Badge(SceneObject& parent, const BadgeOptions& options);

struct MarkerOptions {
    std::string name = "Marker";
    std::string text = "!";
    Vec2 at{-14, -14};
    Vec2 anchor = Anchor::TOP_RIGHT;
};
/// A red dot that asks for attention. It pops in whenever it is activated, and throbs.
TagParts Marker(SceneObject& parent, const MarkerOptions& options = {});

struct ChipOptions {
    std::string name = "Chip";
    std::string text;
    std::string icon;
    bool light = false;  ///< Brown on cream, for cards, in place of white on dark.
    Vec2 size{96, 32};
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
/// A small pill for a time, a count or a fact.
TagParts Chip(SceneObject& parent, const ChipOptions& options);

/// Adds a countdown to `owner`, with a chip that shows while it runs.
GenericTimerPanel& TimerChip(SceneObject& owner, const ChipOptions& options);

struct AmountPillOptions {
    std::string name = "Amount";
    std::string text;
    Vec2 size{400, 88};
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
/// A large golden amount on a dark pill; its label takes `MoneyValue::ToString()`.
TagParts AmountPill(SceneObject& parent, const AmountPillOptions& options = {});

inline constexpr Vec2 SIDE_ITEM_SIZE{96, 116};

struct SideItemOptions {
    std::string icon;
    Tone tone = Tone::BLUE;
    std::string caption;
    Action onClick;
};
struct SideItemParts {
    SceneObject& object;
    henvale::Button& button;
    Image& disc;  ///< On a child of the item, which dips when pressed.
    Image& icon;
    Image& cooldown;  ///< A radial shade over the disc; disabled at first.
    TagParts chip;    ///< Below the disc; inactive without a caption.
};
/// Makes `item` itself a round button for a side column, `SIDE_ITEM_SIZE` large.
SideItemParts SideItem(SceneObject& item, const SideItemOptions& options);
/// Adds a countdown to a side item, shown in its chip.
GenericTimerPanel& SideItemTimer(const SideItemParts& item);

}  // namespace henvale::kit
