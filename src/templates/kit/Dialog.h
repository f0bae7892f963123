#pragma once

#include "templates/kit/Buttons.h"
#include "ui/views/DialogBase.h"

namespace henvale::kit {

enum class DialogForm {
    /// Centred, as tall as its body, and over everything. The body's children keep their own widths.
    MODAL,
    /// Between the top and bottom bars, which stay usable; it grows on tall screens. The body's children fill its
    /// width, and a `ScrollList` takes the height that is left.
    TAB,
};

struct DialogOptions {
    std::string title;
    Tone tone = Tone::TEAL;  ///< Of the ribbon.
    DialogForm form = DialogForm::MODAL;
    bool rays = false;      ///< Turning behind the panel.
    bool confetti = false;  ///< As it opens.
    float spacing = Space::WIDE_GAP;
    Action onClose;  ///< Without one there is no close button.
};

struct DialogParts {
    SceneObject& body;   ///< A column.
    SceneObject& panel;  ///< The wooden frame, which pops in. Its further children keep their own places.
    Text& title;
    SceneObject* closeButton;  ///< Null without one.
    Image& backdrop;           ///< The dimmer, which swallows touches.
};

/// Makes `root` a full-screen dialog. Add the dialog's component first: it is given the open and close sounds.
DialogParts DialogFrame(SceneObject& root, const DialogOptions& options);

/// The empty frame of a closed dialog, which shrinks away and takes no touches. A tab leaves no dimmer, which would
/// darken the next tab's for a moment. A dialog's frame leaves one by itself.
void LeaveAfterimage(const SceneObject& panel, DialogForm form);

/// Stretches `root` over the screen and dims what is below, for a view that has no frame.
Image& Backdrop(SceneObject& root);

struct RibbonOptions {
    std::string name = "Ribbon";
    std::string text;
    Tone tone = Tone::TEAL;
    float scale = 1;
    Vec2 at;
    Vec2 anchor = Anchor::CENTRE;
};
/// A banner, 520 by 128. Returns its label, which is a child of the banner.
Text& Ribbon(SceneObject& parent, const RibbonOptions& options);

struct ShowcaseOptions {
    std::string name = "Showcase";
    std::string art;
    Tone tone = Tone::GOLD;
    Vec2 size{Space::CONTENT_WIDTH, 340};
    Vec2 artSize{260, 260};
};
struct ShowcaseParts {
    SceneObject& object;
    Image& picture;
};
/// A bright window with turning rays and twinkles, in which a prize floats.
ShowcaseParts Showcase(SceneObject& parent, const ShowcaseOptions& options);

/// Slowly turning rays of light, `diameter` across.
Image& Rays(SceneObject& parent, float diameter, Color color = Palette::GOLD.WithAlpha(0.5f));

}  // namespace henvale::kit
