#pragma once

#include <functional>

#include "platform/controls/Button.h"
#include "platform/controls/Toggle.h"
#include "templates/kit/Basics.h"
#include "ui/widgets/ButtonSkin.h"
#include "ui/widgets/TapRefusal.h"

namespace henvale::kit {

using Action = std::function<void()>;

inline constexpr Vec2 BUTTON_SIZE{280, 108};
inline constexpr Vec2 PRICE_BUTTON_SIZE{176, 96};

/// The object carries the button, its skin and its face.
struct ButtonParts {
    SceneObject& object;
    henvale::Button& button;
    ButtonSkin& skin;
    Image& face;
    SceneObject& content;  ///< Fills the face and sinks with it; add to it whatever else the button shows.
    Text& label;
    Text* secondLine;  ///< Null without one.
    Image* icon;       ///< Likewise.
};

struct ButtonOptions {
    std::string name = "Button";
    std::string label;
    std::string secondLine;  ///< Smaller, below the label.
    std::string icon;        ///< Left of the label, or in the middle without one.
    Tone tone = Tone::GREEN;
    float fontSize = 0;  ///< Zero suits the button's height.
    Vec2 size = BUTTON_SIZE;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
    std::string sound = "buttonPress";  ///< Empty for none.
    Action onClick;
};
ButtonParts Button(SceneObject& parent, const ButtonOptions& options);
/// A small square button that shows only its icon. Its default size is that of a touch target.
ButtonParts IconButton(SceneObject& parent, ButtonOptions options);
/// A button for a row, whose label takes `MoneyValue::ToString()` or any other price. Smaller by default.
ButtonParts PriceButton(SceneObject& parent, ButtonOptions options);
/// Purple, with the video icon, a golden label, twinkles and by default "Watch video" as its second line.
ButtonParts VideoButton(SceneObject& parent, ButtonOptions options);
/// The red cross, named "CloseButton".
ButtonParts CloseButton(SceneObject& parent, Action onClick, Vec2 at = {}, Vec2 anchor = Anchor::TOP_RIGHT);

/// For `ButtonSkin::SetFaces`.
ButtonSkin::Faces FacesOf(Tone tone);

/// Makes any object with a rectangle a button that dips and clicks, with a target of at least `Space::TOUCH`.
/// `dipping`, by default the object itself, is what shrinks under the finger.
henvale::Button& Pressable(SceneObject& object, Action onClick, SceneObject* dipping = nullptr,
                           std::string_view sound = "buttonPress");

/// Makes a tap on the disabled button shake it, by default with the sound of a purse too light. Call `Refuse` on the
/// result to say no the same way to a tap that the button itself lets through.
TapRefusal& Refusing(henvale::Button& button, std::string_view sound = "noMoney");

struct SwitchOptions {
    std::string name = "Switch";
    bool on = false;
    Vec2 size{116, 60};
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
    std::string sound = "toggle";  ///< Empty for none.
    std::function<void(bool)> onChanged;
};
/// A toggle whose knob slides over to green.
Toggle& Switch(SceneObject& parent, const SwitchOptions& options);

}  // namespace henvale::kit
