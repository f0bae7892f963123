/*
 * Puts buttons, toggles and sliders on a stretched panel and works them with simulated fingers.
 * AddControl centres a control of 200 by 100 on a screen point, so the same point serves to place
 * it and to touch it. HERE and THERE are far enough apart that their controls do not overlap. The
 * tests record callbacks in order, which shows unwanted extra calls as well as missing ones.
 */
#include <gmock/gmock.h>

#include "platform/TestScene.h"
#include "platform/controls/Button.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using enum ControlLook;

class ControlTest : public testing::Test {
protected:
    static constexpr Vec2 HERE{200, 100};
    static constexpr Vec2 THERE{200, 400};

    template <class T>
    T& AddControl(Vec2 point) {
        SceneObject& object = panel.AddChild("Control").Place(point, {200, 100}, Anchor::BOTTOM_LEFT);
        // Gives the control an area for the finger to hit; the control is added after it.
        object.Add<TouchArea>();
        return object.Add<T>();
    }

    TestScene scene;
    SceneObject& panel = Scene::Root().AddChild("Panel").Stretch();
};

TEST_F(ControlTest, ADisabledButtonIgnoresRealAndEmulatedClicks) {
    auto& group = panel.Add<CanvasGroup>();
    auto& button = AddControl<Button>(HERE);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    // Tries all four combinations: the button's own switch and the group's must both be on.
    for (const bool byItself : {true, false}) {
        for (const bool byGroup : {true, false}) {
            button.interactable = byItself;
            group.interactable = byGroup;
            clicks = 0;
            scene.Tap(HERE);
            EmulatePointer(button.Object(), PointerAction::CLICK);
            // One click from the finger and one emulated.
            EXPECT_EQ(clicks, byItself && byGroup ? 2 : 0);
        }
    }
}

TEST_F(ControlTest, TheLookFollowsTheFingerAndTheCanvasGroup) {
    auto& button = AddControl<Button>(HERE);
    std::vector<ControlLook> looks;
    button.onLook = [&](ControlLook look) { looks.push_back(look); };
    // The look is reported before drawing, so a frame alone is not enough to hear of a change.
    const auto draw = [&] {
        scene.Frames();
        BeforeDraw::RunAll();
    };

    draw();
    scene.engine.Inputs().FingerDown(0, HERE);
    draw();
    // Nothing has changed since the last draw, so this one must add no second PRESSED.
    draw();
    // The finger is still down but has left the button, which therefore looks normal again.
    scene.engine.Inputs().FingerMove(0, THERE);
    draw();
    panel.Add<CanvasGroup>().interactable = false;
    draw();
    EXPECT_THAT(looks, ElementsAre(NORMAL, PRESSED, NORMAL, DISABLED));
}

TEST_F(ControlTest, AButtonHiddenUnderTheFingerDoesNotStayPressed) {
    auto& button = AddControl<Button>(HERE);
    scene.engine.Inputs().FingerDown(0, HERE);
    scene.Frames();
    panel.SetActive(false);
    // Lifted while the panel is hidden, so the button has to drop its pressed look without seeing
    // the finger go up on it.
    scene.engine.Inputs().FingerUp(0, HERE);
    scene.Frames();
    panel.SetActive(true);
    EXPECT_EQ(button.Look(), NORMAL);
}

TEST_F(ControlTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = panel.Add<ToggleGroup>();
    auto& first = AddControl<Toggle>(HERE);
    auto& second = AddControl<Toggle>(THERE);
    group.Join(first);
    group.Join(second);
    std::vector<bool> heard;
    first.onValueChanged = [&](bool on) { heard.push_back(on); };

    scene.Tap(HERE);
    // A second tap on the selected toggle must neither switch it off nor call back.
    scene.Tap(HERE);
    EXPECT_EQ(group.Selected(), &first);
    scene.Tap(THERE);
    EXPECT_EQ(group.Selected(), &second);
    // Leaves no entry in the list for the first toggle, but the group still switches the second
    // one off.
    first.SetOnWithoutNotify(true);
    EXPECT_FALSE(second.IsOn());
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ControlTest, ASliderFollowsADragWithinItsRange) {
    auto& slider = AddControl<Slider>(HERE);
    slider.maxValue = 100;
    slider.fill = slider.Object().AddChild("Fill").Stretch();

    // The slider reaches from 100 to 300 and the finger ends at 250: three quarters of the way,
    // and 150 of the fill's 200.
    scene.Drag(HERE, {50, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 150);
    // Ends at 20, left of the slider, so the value stops at 0. An empty fill is switched off
    // rather than drawn with no width.
    scene.Drag(HERE, {-180, 0});
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(slider.fill->IsActive());
}

}  // namespace
}  // namespace henvale
