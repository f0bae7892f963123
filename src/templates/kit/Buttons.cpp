/*
 * Builds the kit's tappable controls: buttons in several presets, pressable objects and switches.
 * The presets adjust a ButtonOptions and pass it to Button, which lays out the face and its
 * content, adds the control and links its looks to a ButtonSkin. MakeTarget, GiveSound and
 * AddButton hold what the controls have in common, so touch size and sound behave alike. Place an
 * object before making it a target, since its size is read just once.
 */
#include "templates/kit/Buttons.h"

#include <algorithm>

#include "core/data/AudioLibrary.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "templates/kit/Particles.h"
#include "ui/audio/AudioController.h"

namespace henvale::kit {

namespace {

/// The part of a button's picture that is its lit top; the lip and the shadow lie below.
constexpr Insets FACE_INSETS{4, 4, 4, 18};
/// Smaller buttons get a thinner lip and tighter corners.
constexpr float FULL_SIZE_HEIGHT = 88;
constexpr float TEXT_MARGIN = 10;
constexpr float DIPPED_SCALE = 0.92f;

/// Makes the graphic catch touches in an area that is large enough for a finger.
void MakeTarget(Graphic& graphic) {
    const Vec2 size = graphic.Object().Size();
    // Negative insets push the touch area outwards, half of what is missing on each side. If
    // Space::TOUCH were 100, a width of 56 would give (56 - 100) / 2 = -22. Larger graphics are
    // held at zero, so their area never shrinks.
    const float sideways = std::min(0.0f, (size.x - Space::TOUCH) / 2);
    const float upright = std::min(0.0f, (size.y - Space::TOUCH) / 2);
    graphic.touchable = true;
    graphic.touchInsets = {sideways, upright, sideways, upright};
}

void GiveSound(Control& control, std::string_view sound) {
    // An empty name leaves `onTapped` unset. Otherwise the Sound is made once, here, and the
    // handler keeps it for each tap.
    if (!sound.empty()) control.onTapped = [event = Sound(sound)] { PlaySound(event); };
}

// The type is written as henvale::Button because the function kit::Button hides the plain name in
// this namespace.
henvale::Button& AddButton(SceneObject& object, Action onClick, std::string_view sound) {
    auto& button = object.Add<henvale::Button>();
    button.onClick = std::move(onClick);
    GiveSound(button, sound);
    return button;
}

ButtonParts ButtonOfDefaultSize(SceneObject& parent, ButtonOptions options, Vec2 size) {
    // BUTTON_SIZE stands for "not given", so a caller that asks for exactly 280 by 108 gets the
    // preset's size as well.
    if (options.size == BUTTON_SIZE) options.size = size;
    return Button(parent, options);
}

}  // namespace

// The first two pictures follow the tone; the last two are the same for every tone.
ButtonSkin::Faces FacesOf(Tone tone) {
    const std::string art = TonedArt("button", tone);
    return {Sprite(art), Sprite(art + "_pressed"), Sprite("ui/button_disabled"), Sprite("ui/button_gold_pressed")};
}

ButtonParts Button(SceneObject& parent, const ButtonOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    auto& face = object.Add<Image>();
    // The shorter side sets the scale, capped at 1. A 56 by 62 button gets 56 / 88 = 0.64, which
    // thins its lip from 18 to about 11.5; one of 280 by 108 stays at 1.
    face.sliceScale = std::min(1.0f, std::min(options.size.x, options.size.y) / FULL_SIZE_HEIGHT);
    MakeTarget(face);

    const Insets insets{FACE_INSETS.left, FACE_INSETS.top, FACE_INSETS.right, FACE_INSETS.bottom * face.sliceScale};
    // The skin is given the rider to move, while the content inside it keeps the insets that
    // centre it on the lit face. Moving the content itself would mix the two.
    SceneObject& rider = object.AddChild("Rider").Stretch();
    SceneObject& content = rider.AddChild("Content").Stretch(insets);
    const float height = options.size.y - insets.top - insets.bottom;

    const bool hasWords = !options.label.empty() || !options.secondLine.empty();
    Image* icon = nullptr;
    float textLeft = TEXT_MARGIN;
    if (!options.icon.empty()) {
        // Measured on the lit face, not the whole button. At 280 by 108 the face is 108 - 4 - 18 =
        // 86 high, so an icon beside words is 68.8 and one alone is about 63.6.
        const float iconSize = std::min(height, options.size.x) * (hasWords ? 0.8f : 0.74f);
        icon = &Picture(content, {.name = "Icon", .art = options.icon, .size = Vec2::All(iconSize)});
        if (hasWords) {
            icon->Object().Place({TEXT_MARGIN + 2 + iconSize / 2, 0}, Vec2::All(iconSize), Anchor::LEFT);
            // With that icon of 68.8 the text starts at 10 + 68.8 + 4 = 82.8, two units past the
            // icon's right edge at 80.8.
            textLeft += iconSize + 4;
        }
    }

    const TextStyle style = options.tone == Tone::CREAM ? Type::HEADING : Type::BUTTON;
    const float fontSize = options.fontSize > 0 ? options.fontSize : std::min(height * 0.48f, Type::TITLE.size);
    // The share of the face's height, from the bottom, that the second line takes; zero gives it
    // all to the label.
    const float split = options.secondLine.empty() ? 0 : 0.38f;
    Text& label = Label(content, {.text = options.label, .style = style.Sized(fontSize)});
    // Replaces the size that Label chose with a share of the content. The -4 lets the label reach
    // a little into the second line's part, which closes the gap between them.
    label.Object().Stretch({0, split}, {1, 1}, {textLeft, 0, TEXT_MARGIN, split > 0 ? -4.0f : 0});
    Text* secondLine = nullptr;
    if (split > 0) {
        secondLine = &Label(content, {.name = "SecondLine", .text = options.secondLine, .style = style.Sized(23)});
        secondLine->Object().Stretch({0, 0}, {1, split}, {textLeft, -2, TEXT_MARGIN, 2});
    }

    henvale::Button& button = AddButton(object, options.onClick, options.sound);
    auto& skin = object.Add<ButtonSkin>();
    skin.face = face;
    skin.content = rider;
    skin.SetFaces(FacesOf(options.tone));
    button.onLook = Bind(skin, &ButtonSkin::ShowLook);
    // The label is there even when its text is empty, but `secondLine` and `icon` are null when
    // the button has none, so check those two before use.
    return {object, button, skin, face, content, label, secondLine, icon};
}

ButtonParts IconButton(SceneObject& parent, ButtonOptions options) {
    return ButtonOfDefaultSize(parent, std::move(options), {Space::TOUCH, Space::TOUCH + 6});
}

ButtonParts PriceButton(SceneObject& parent, ButtonOptions options) {
    // Set before Button runs, which would otherwise derive the font size from the height.
    if (options.fontSize <= 0) options.fontSize = Type::COUNTER.size;
    return ButtonOfDefaultSize(parent, std::move(options), PRICE_BUTTON_SIZE);
}

ButtonParts VideoButton(SceneObject& parent, ButtonOptions options) {
    // The tone overrides whatever the caller chose, while the icon and the second line below are
    // filled in only when empty. A video button therefore always has a second line.
    options.tone = Tone::PURPLE;
    if (options.icon.empty()) options.icon = "icons/video";
    if (options.secondLine.empty()) options.secondLine = "Watch video";
    const ButtonParts parts = Button(parent, options);
    parts.label.color = Palette::GOLD;
    ParticleSettings twinkles = Particles::Twinkles(options.size, 2);
    twinkles.shape = ParticleSettings::Shape::RING;
    // Added to the content so that the twinkles sink with the face.
    Emitter(parts.content, "Twinkles", std::move(twinkles));
    return parts;
}

ButtonParts CloseButton(SceneObject& parent, Action onClick, Vec2 at, Vec2 anchor) {
    // Silent, since the dialog has a sound of its own for closing.
    return Button(parent, {.name = "CloseButton",
                           .icon = "ui/close",
                           .tone = Tone::RED,
                           .size = {76, 82},
                           .at = at,
                           .anchor = anchor,
                           .sound = "",
                           .onClick = std::move(onClick)});
}

henvale::Button& Pressable(SceneObject& object, Action onClick, SceneObject* dipping, std::string_view sound) {
    // An object may have no graphic of its own to catch touches, so it gets a touch area. Its size
    // must be final by now, as the target does not follow later changes.
    MakeTarget(object.Add<TouchArea>());
    henvale::Button& button = AddButton(object, std::move(onClick), sound);
    button.onLook = [target = Handle(dipping ? dipping : &object), dipped = false](ControlLook look) mutable {
        // Other looks leave the scale alone, since something else may be animating it.
        const bool pressed = look == ControlLook::PRESSED;
        // Acts only when the pressed state changes: going from one unpressed look to another does
        // nothing. Release sets the scale to 1 and not to an earlier value, so the dipping object
        // should rest at 1. The handle is checked in case that object has gone before the button.
        if (target && std::exchange(dipped, pressed) != pressed) target->scale = Vec2::All(pressed ? DIPPED_SCALE : 1);
    };
    return button;
}

TapRefusal& Refusing(henvale::Button& button, std::string_view sound) {
    auto& refusal = button.Object().Add<TapRefusal>();
    refusal.sound = Sound(sound);
    // Takes the button's `onRefused`, replacing a handler set earlier.
    button.onRefused = Bind(refusal, &TapRefusal::Refuse);
    return refusal;
}

Toggle& Switch(SceneObject& parent, const SwitchOptions& options) {
    SceneObject& object = parent.AddChild(options.name).Place(options.at, options.size, options.anchor);
    MakeTarget(Backing(object, "ui/switch_off"));
    Backing(object.AddChild("On").Stretch(), "ui/switch_on");
    Picture(object, {.name = "Knob", .art = "ui/knob", .size = Vec2::All(options.size.y)});

    // Half the room left beside the knob, which is as wide as the switch is high: (116 - 60) / 2 =
    // 28, so it slides between -28 and 28.
    const float travel = (options.size.x - options.size.y) / 2;
    // The clips find "Knob" and "On" by name, so the children above must keep those names. "On" is
    // also the flag that the toggle sets below. The graph and the toggle both start from
    // `options.on`; otherwise the picture and the value would disagree at first.
    auto& animator = object.Add<Animator>(FlagGraph("On", {.off = Clip().X("Knob", -travel).Alpha("On", 0),
                                                           .on = Clip().X("Knob", travel).Alpha("On", 1),
                                                           .seconds = 0.15f,
                                                           .startsOn = options.on}),
                                          Animator::Posing::COSMETIC);
    auto& toggle = object.Add<Toggle>(options.on);
    toggle.onValueChanged = options.onChanged;
    toggle.onShowValue = Bind(animator, &Animator::SetBool, "On");
    GiveSound(toggle, options.sound);
    return toggle;
}

}  // namespace henvale::kit
