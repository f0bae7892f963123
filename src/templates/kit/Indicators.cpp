/*
 * Builds the small read-outs of a screen: bars, stars, tags, chips and round side buttons. The
 * functions add or fill in scene objects and return references to the parts, which callers then
 * drive. Badges, chips and amounts share one pill builder, which works from the object's height,
 * so the object is placed first. A timer likewise needs a finished chip, whose object and label it
 * is given.
 */
#include "templates/kit/Indicators.h"

#include "templates/kit/Motion.h"

namespace henvale::kit {

namespace {

constexpr float BAR_RIM = 4;
constexpr float DISC_SIZE = 96;

/// A label that fills a pill, clear of its round ends.
TagParts Pill(SceneObject& object, std::string_view art, const std::string& text, const TextStyle& style,
              float leftInset = 0) {
    // The object's size must be set by now, as the art's slices and the label's insets both scale
    // with its height. A chip 32 high keeps its label 7.04 clear of each end, or 32.64 on the left
    // when it has an icon, which reaches to 32.
    const float height = object.sizeDelta.y;
    Image& backing = Backing(object, art);
    backing.sliceScale = height / backing.sprite.Size().y;
    Text& label = Label(object, {.text = text, .style = style});
    label.Object().Stretch({height * 0.22f + leftInset, 0, height * 0.22f, 1});
    return {object, label};
}

GenericTimerPanel& AddTimer(SceneObject& owner, const TagParts& chip) {
    auto& timer = owner.Add<GenericTimerPanel>();
    timer.timerObject = chip.object;
    timer.timeLabel = chip.label;
    return timer;
}

}  // namespace

ProgressBarParts ProgressBar(SceneObject& parent, const ProgressBarOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    Image& track = Backing(object, "ui/bar_track");
    track.sliceScale = options.size.y / track.sprite.Size().y;

    const float rim = BAR_RIM * track.sliceScale;
    // The fill hangs in an area of its own, because its right anchor is the progress: a full bar
    // then ends at the rim and not at the track's outer edge.
    SceneObject& fillObject = object.AddChild("FillArea").Stretch(Insets::All(rim)).AddChild("Fill").Stretch();
    const Shades shades = ShadesOf(options.tone);
    Image& fill = Backing(fillObject, "ui/bar_fill", Lerp(shades.base, shades.light, 0.45f));
    fill.sliceScale = (options.size.y - 2 * rim) / fill.sprite.Size().y;

    auto& slider = object.Add<Slider>();
    slider.fill = fillObject;
    // The text is 68% of the bar's height, within limits: a bar 32 high gets 21.76, one of 20 gets
    // 18 and one of 60 gets 30.
    Text& label = Label(object, {.style = Type::TAG.Sized(Clamp(options.size.y * 0.68f, 18.0f, 30.0f))});
    label.Object().Stretch({8, -4, 8, -4});
    return {object, slider, fill, label};
}

LoadBar& AddLoadBar(const ProgressBarParts& bar) {
    auto& loadBar = bar.object.Add<LoadBar>();
    // Taking the fill away from the slider leaves it with a single driver. A second call on the
    // same bar would hand over null.
    loadBar.fill = std::exchange(bar.slider.fill, nullptr);
    return loadBar;
}

StarViewBehaviour& StarRow(SceneObject& parent, const StarRowOptions& options) {
    const float pitch = options.starSize + options.spacing;
    // No gap follows the last star, hence one spacing less: 5 stars of 36 with a spacing of 4 are
    // 196 wide, and the last is centred at 178.
    const Vec2 size{pitch * static_cast<float>(options.count) - options.spacing, options.starSize};
    SceneObject& object = parent.AddChild(options.name).Place(options.at, size, options.anchor);
    std::vector<Handle<Image>> stars;
    stars.reserve(options.count);
    for (int i = 0; i < options.count; ++i) {
        stars.emplace_back(Picture(object, {.name = "Star" + std::to_string(i),
                                            .art = "ui/star",
                                            .size = Vec2::All(options.starSize),
                                            .at = {options.starSize / 2 + pitch * static_cast<float>(i), 0},
                                            .anchor = Anchor::LEFT}));
    }
    auto& view = object.Add<StarViewBehaviour>();
    view.stars = std::move(stars);
    view.emptyColor = Color::Hex(0xB5A08A);
    view.filledColorTier1 = Color::Hex(0xFFD52E);
    view.filledColorTier2 = Color::Hex(0x5CC4FF);
    view.filledColorTier3 = Color::Hex(0x8CE844);
    return view;
}

TagParts Badge(SceneObject& parent, const BadgeOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    object.rotation = options.tilt;
    return Pill(object, TonedArt("badge", options.tone), options.text, Type::TAG.Sized(options.size.y * 0.6f));
}

TagParts Marker(SceneObject& parent, const MarkerOptions& options) {
    SceneObject& object = Unmanaged(parent.AddChild(options.name).Place(options.at, {46, 46}, options.anchor));
    // Popping in and throbbing both animate the scale, and the later would replace the earlier on
    // one object. So the outer object pops in while the dot inside it throbs, and the label swells
    // with the dot.
    SceneObject& dot = Picture(object, {.name = "Dot", .art = "ui/marker"}).Object();
    Text& label = Label(dot, {.text = options.text, .style = Type::TAB.Sized(25), .size = {34, 36}, .at = {0, 1}});
    PopIn(object);
    Throb(dot, 0.12f, 0.9f);
    return {object, label};
}

TagParts Chip(SceneObject& parent, const ChipOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    const float height = options.size.y;
    const TextStyle style{height * 0.66f, options.light ? Palette::BROWN : Palette::WHITE, false};
    const TagParts chip = Pill(object, options.light ? "ui/pill_light" : "ui/pill", options.text, style,
                               options.icon.empty() ? 0 : height * 0.8f);
    if (!options.icon.empty()) {
        Picture(object, {.name = "Icon",
                         .art = options.icon,
                         .size = Vec2::All(height * 0.9f),
                         .at = {height * 0.55f, 0},
                         .anchor = Anchor::LEFT});
    }
    return chip;
}

GenericTimerPanel& TimerChip(SceneObject& owner, const ChipOptions& options) {
    return AddTimer(owner, Chip(owner, options));
}

TagParts AmountPill(SceneObject& parent, const AmountPillOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    return Pill(object, "ui/pill", options.text, Type::AMOUNT.Sized(options.size.y * 0.64f));
}

SideItemParts SideItem(SceneObject& item, const SideItemOptions& options) {
    item.sizeDelta = SIDE_ITEM_SIZE;
    Image& disc = Picture(item, {.name = "Disc",
                                 .art = TonedArt("disc", options.tone),
                                 .size = Vec2::All(DISC_SIZE),
                                 .at = {0, -DISC_SIZE / 2},
                                 .anchor = Anchor::TOP});
    constexpr Vec2 MIDDLE{0, 2};
    Image& icon = Picture(disc.Object(), {.name = "Icon", .art = options.icon, .size = {70, 70}, .at = MIDDLE});
    Image& cooldown = Picture(
        disc.Object(),
        {.name = "Cooldown", .art = "ui/circle", .color = INK.WithAlpha(0.45f), .size = {72, 72}, .at = MIDDLE});
    cooldown.fill = Fill::ANTICLOCKWISE;
    cooldown.SetEnabled(false);

    // The disc ends 20 above the item's bottom and the chip spans 6.5 to 37.5, so it overlaps the
    // disc's lower edge. It is a child of the item, and so does not dip with the disc.
    const TagParts chip =
        Chip(item, {.text = options.caption, .size = {92, 31}, .at = {0, 22}, .anchor = Anchor::BOTTOM});
    // The chip is made even without a caption, since the returned parts refer to it and
    // `SideItemTimer` needs one to show.
    chip.object.SetActive(!options.caption.empty());
    return {item, Pressable(item, options.onClick, &disc.Object()), disc, icon, cooldown, chip};
}

GenericTimerPanel& SideItemTimer(const SideItemParts& item) {
    return AddTimer(item.object, item.chip);
}

}  // namespace henvale::kit
