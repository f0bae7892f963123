/*
 * Builds the frame that dialogs and tabs share, along with the ribbon, rays and showcase that
 * decorate them. DialogFrame puts a backdrop and a panel under the root, gets a body from
 * ModalBody or TabBody, adds the trimmings and then sets up the root's DialogBase, if it has one.
 * A modal panel grows with its body, while a tab's fills the room between the bars. On closing,
 * LeaveAfterimage shows a short-lived copy of the frame.
 */
#include "templates/kit/Dialog.h"

#include <algorithm>

#include "core/data/AudioLibrary.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/controls/LineLayout.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Particles.h"

namespace henvale::kit {

namespace {

constexpr float FRAME_PADDING = 36;
/// From the top of the panel to its body, under the ribbon.
constexpr float HEADER_HEIGHT = 84;
/// The panel's picture has its lip and shadow below the cream.
constexpr float FOOTER_HEIGHT = 64;
constexpr float TAB_FRAME_PADDING = 32;
/// Room above a tab's panel for the half of the ribbon that stands out.
constexpr float TAB_HEADROOM = 50;
constexpr Vec2 RIBBON_SIZE{520, 128};
constexpr float RAYS_DIAMETER = 1500;
// Sets both the length of the closing clip and the life of the object that plays it, so the two
// end together.
constexpr float CLOSING_SECONDS = 0.14f;

// Each graph is built once and shared by all dialogs of its form. The clips look for children
// named "Panel" and "Backdrop", the names that DialogFrame and Backdrop give them.
SharedAnimationGraph OpeningGraph(DialogForm form) {
    static const auto pop = ClipGraph(Clip()
                                          .Scale("Panel", {{0, 0.7f}, {0.25f, 1, Ease::OUT_BACK}})
                                          .Alpha("Panel", {{0, 0}, {0.08f, 1}})
                                          .Alpha("Backdrop", {{0, 0}, {0.15f, 1}}));
    // The backdrop does not fade here, or it would flicker from one tab to the next.
    static const auto rise =
        ClipGraph(Clip().Y("Panel", {{0, -70}, {0.25f, 0, Ease::OUT_BACK}}).Alpha("Panel", {{0, 0.3f}, {0.08f, 1}}));
    return form == DialogForm::MODAL ? pop : rise;
}

}  // namespace

// Plays the closing on a separate object, so the dialog need not stay alive for it. The panel is
// used only to read its rectangle on the screen, and must still exist at that moment.
void LeaveAfterimage(const SceneObject& panel, DialogForm form) {
    static const auto graph = ClipGraph(Clip()
                                            .Scale("Frame", {{0, 1}, {CLOSING_SECONDS, 0.75f, Ease::OUT}})
                                            .Alpha("Frame", {{0, 0.9f}, {CLOSING_SECONDS * 0.8f, 0, Ease::OUT}})
                                            .Alpha(Clip::SELF, {{0, 1}, {CLOSING_SECONDS, 0}}));
    const auto build = [rect = panel.ScreenRect(), form](SceneObject& root) {
        root.Stretch().SetSortingLayer(Layers::VIEWS);
        // Sorts a modal afterimage above views of order zero, and a tab's below them, where it
        // does not cover the tab that takes its place.
        root.SetSortingOrder(form == DialogForm::MODAL ? 1 : -1);
        // Only a modal dialog fades its dimmer out, just as only its opening fades one in.
        if (form == DialogForm::MODAL) Backing(root, "", Palette::DIMMER);
        Backing(root.AddChild("Frame").Place(rect.Centre(), rect.Size(), Anchor::BOTTOM_LEFT), "ui/panel");
        root.Add<Animator>(graph, Animator::Posing::COSMETIC);
        Expire(root, CLOSING_SECONDS);
    };
    Instantiate({"Afterimage", build});
}

namespace {

/// Keeps its object a margin taller than one of its children, and leaves the others where they are.
class WrapAround final : public Layout {
public:
    WrapAround(SceneObject& child, float margin) : _child(child), _margin(margin) {}

private:
    bool Refresh() override {
        const float height = _child->sizeDelta.y + _margin;
        // Stores the new height and reports whether it differs from the old one, so a pass that
        // changes nothing returns false.
        return std::exchange(Object().sizeDelta.y, height) != height;
    }

    Handle<SceneObject> _child;
    float _margin;
};

SceneObject& ModalBody(SceneObject& panel, float spacing) {
    // The height of zero is a placeholder until WrapAround sets it.
    panel.Place({0, -16}, {Space::CONTENT_WIDTH + 2 * FRAME_PADDING, 0});
    SceneObject& body = Column(panel, {.name = "Body", .spacing = spacing});
    // Hangs the body from the panel's top, so that it grows downwards and its first child stays
    // below the ribbon. The width that Column chose is kept.
    body.Pin(Anchor::TOP, {0, -HEADER_HEIGHT}, body.sizeDelta);
    // The margin is 84 + 64 = 148, so a body 400 high gives a panel of 548.
    panel.Add<WrapAround>(body, HEADER_HEIGHT + FOOTER_HEIGHT);
    return body;
}

SceneObject& TabBody(SceneObject& panel, float spacing) {
    panel.Stretch({Space::MARGIN, Zone::TOP_BAR + TAB_HEADROOM, Space::MARGIN, Zone::BOTTOM_BAR});
    SceneObject& body =
        panel.AddChild("Body").Stretch({TAB_FRAME_PADDING, HEADER_HEIGHT - 12, TAB_FRAME_PADDING, FOOTER_HEIGHT - 10});
    // The body has a fixed height here, unlike a modal one, so children can use Flex to share what
    // is left. The spacing may be smaller than Space::GAP but not larger.
    body.Add<VerticalLayout>(
        LineLayoutSettings{.spacing = std::min(spacing, Space::GAP), .align = Anchor::TOP, .stretch = true});
    return body;
}

}  // namespace

Image& Backdrop(SceneObject& root) {
    root.Stretch().SetSortingLayer(Layers::VIEWS);
    auto& dimmer = root.AddChild("Backdrop").Stretch().Add<Image>(Sprite{}, Palette::DIMMER);
    // Catches touches so that they do not reach what lies behind the dialog.
    dimmer.touchable = true;
    return dimmer;
}

DialogParts DialogFrame(SceneObject& root, const DialogOptions& options) {
    const bool isTab = options.form == DialogForm::TAB;
    Image& backdrop = Backdrop(root);
    if (options.rays) Rays(backdrop.Object(), RAYS_DIAMETER, Color::Hex(0xFFC23A, 0.55f));

    SceneObject& panel = root.AddChild("Panel");
    // Touchable as well, so that a tap between the panel's controls does not fall through to the
    // backdrop, which callers get back and may give a use of its own.
    Backing(panel, "ui/panel").touchable = true;
    SceneObject& body = isTab ? TabBody(panel, options.spacing) : ModalBody(panel, options.spacing);
    Text& title = Ribbon(
        panel,
        {.text = options.title, .tone = options.tone, .scale = isTab ? 0.9f : 1, .at = {0, -8}, .anchor = Anchor::TOP});
    // Null without `onClose`. Taking the address is fine although the ButtonParts is a temporary,
    // because its `object` is a reference to an object in the scene.
    SceneObject* closeButton =
        options.onClose ? &CloseButton(panel, options.onClose, {isTab ? -38.0f : -30, -22}).object : nullptr;

    if (options.confetti) Emitter(panel, "Confetti", Particles::Confetti(), {}, Anchor::TOP);
    root.Add<Animator>(OpeningGraph(options.form));
    // Add the dialog's behaviour to the root before calling DialogFrame; without it, this whole
    // setup is skipped silently.
    if (auto* dialog = root.Get<DialogBase>()) {
        dialog->openSound = Sound("dialogOpen");
        dialog->closeSound = Sound("dialogClose");
        // Holds a plain reference to the panel, so the effect has to run before the panel is
        // destroyed.
        dialog->closeEffect = [&panel, form = options.form] { LeaveAfterimage(panel, form); };
        dialog->leavesBarsUsable = isTab;
        // The title's parent is the ribbon's banner, so the whole ribbon is hidden and not just
        // its words.
        dialog->hiddenWhileCovered.emplace_back(*title.Object().Parent());
        if (closeButton) dialog->hiddenWhileCovered.emplace_back(*closeButton);
    }
    return {body, panel, title, closeButton, backdrop};
}

// Returns the title and not the banner, which is reached as the title's parent. One scale applies
// to banner, text box, font and offset: at 0.9 the banner's box is 468 by 115.2.
Text& Ribbon(SceneObject& parent, const RibbonOptions& options) {
    const Image& banner = Picture(parent, {.name = options.name,
                                           .art = TonedArt("ribbon", options.tone),
                                           .size = RIBBON_SIZE * options.scale,
                                           .at = options.at,
                                           .anchor = options.anchor});
    return Label(banner.Object(), {.name = "Title",
                                   .text = options.text,
                                   .style = Type::TITLE.Sized(Type::TITLE.size * options.scale),
                                   .size = Vec2{336, 70} * options.scale,
                                   .at = {0, 11 * options.scale}});
}

// Children are stacked in the order they are added: the lit window, the frame over its edges, then
// the prize and its twinkles. The prize is outside the clipped window, so it may overlap the
// frame.
ShowcaseParts Showcase(SceneObject& parent, const ShowcaseOptions& options) {
    SceneObject& object = Box(parent, options.name, options.size);
    // The light stays clear of the rounded corners, which the frame covers.
    SceneObject& window = object.AddChild("Window").Stretch(Insets::All(8));
    window.clipsChildren = true;
    const Shades shades = ShadesOf(options.tone);
    // The diagonal, so that the light and the turning rays reach the corners. A showcase of 300 by
    // 400 gives 500, hence a light of 600 and rays of 550, and the window clips what sticks out.
    const float diameter = options.size.Length();
    Backing(window, "", options.tone == Tone::GOLD ? ShadesOf(Tone::ORANGE).base : shades.base);
    Picture(window, {.name = "Light", .art = "ui/glow", .color = shades.light, .size = Vec2::All(diameter * 1.2f)});
    Rays(window, diameter * 1.1f, Color{}.WithAlpha(0.5f));
    Picture(
        window,
        {.name = "Halo", .art = "ui/glow", .color = Color{}.WithAlpha(0.8f), .size = Vec2::All(options.size.y * 1.1f)});
    Backing(object.AddChild("Frame").Stretch(), "ui/window_frame");

    Image& picture = Picture(object, {.name = "Prize", .art = options.art, .size = options.artSize});
    Bob(picture.Object(), 6);
    Emitter(object, "Twinkles", Particles::Twinkles(options.size * 0.85f, 5));
    return {object, picture};
}

Image& Rays(SceneObject& parent, float diameter, Color color) {
    Image& rays = Picture(parent, {.name = "Rays", .art = "ui/rays", .color = color, .size = Vec2::All(diameter)});
    Spin(rays.Object(), -10);
    return rays;
}

}  // namespace henvale::kit
