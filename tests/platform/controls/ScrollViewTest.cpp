/*
 * Scrolls a list of buttons by touch, wheel and code, and checks the offset and which rows were
 * clicked. The offset is how far the content has moved up: 0 at the top and 1600 at the end, as
 * 2000 of rows pass through a view of 400. A drag may go past either end and springs back, while
 * the wheel and ScrollTo stop there.
 */
#include "platform/controls/ScrollView.h"

#include <gmock/gmock.h>

#include "platform/TestScene.h"
#include "platform/controls/Button.h"
#include "platform/controls/LineLayout.h"
#include "platform/scene/Graphic.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Twenty rows of 100 in a view of 400, whose top edge is at 840 on the screen.
class ScrollViewTest : public testing::Test {
protected:
    // 150 below the top edge, the middle of the second row while the offset is 0.
    static constexpr Vec2 SECOND_ROW{360, 690};

    ScrollViewTest() {
        view.content->Add<VerticalLayout>(VerticalLayout::Settings{.stretch = true, .fit = true});
        for (int i = 0; i < 20; ++i) {
            SceneObject& row = view.content->AddChild("Row").Place({}, {0, 100});
            row.Add<TouchArea>();
            row.Add<Button>().onClick = [this, i] { clicked.push_back(i); };
        }
    }

    TestScene scene;
    ScrollView& view = ScrollView::AddTo(Scene::Root().AddChild("List").Place({}, {400, 400}));
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ATapReachesTheRowButNotOneThatIsScrolledOutOfSight) {
    // The sixth row begins at 500, and a margin of 20 above it makes 480. The point at 150 then
    // lies at 630 in the content, in the row with index 6.
    view.ScrollTo(view.content->Child(5), 20);
    EXPECT_FLOAT_EQ(view.Offset(), 480);
    scene.Tap(SECOND_ROW);
    // So short a drag still counts as a tap, hence the second 6.
    scene.Drag(SECOND_ROW, {3, 5});
    // Above the view's edge at 840, where a row lies that is out of sight.
    scene.Tap({360, 900});
    EXPECT_THAT(clicked, ElementsAre(6, 6));
}

TEST_F(ScrollViewTest, ADragGlidesOnAndPressesNothing) {
    scene.Frames();
    // A sideways drag does not scroll, but it must not click either.
    scene.Drag(SECOND_ROW, {80, 0});
    scene.Drag(SECOND_ROW, {0, 100});
    scene.Wait(4);
    const float rest = view.Offset();
    EXPECT_GT(rest, 250);
    scene.Wait(1);
    // Exactly equal: the glide has come to a real stop and does not creep on.
    EXPECT_EQ(view.Offset(), rest);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ScrollViewTest, ItGivesALittleAtEitherEndAndSpringsBack) {
    scene.Frames();
    // Pulls 240 past the top, slowly. The content follows only part of the way, between 60 and
    // 140.
    scene.Drag(SECOND_ROW, {0, -240}, 60);
    EXPECT_LT(view.Offset(), -60);
    EXPECT_GT(view.Offset(), -140);
    scene.Wait(1.5);
    EXPECT_NEAR(view.Offset(), 0, 0.01);

    view.ScrollTo(1400);
    // A quick flick of 140 from 1400, whose glide reaches the end at 1600 and must settle there.
    scene.Drag(SECOND_ROW, {0, 140}, 3);
    scene.Wait(2);
    EXPECT_NEAR(view.Offset(), 1600, 0.01);
}

TEST_F(ScrollViewTest, TheWheelAndScrollingToAnItemStopAtTheEnds) {
    view.Object().scale = {};  // As in a dialog that is only just popping up.
    view.ScrollTo(view.content->Child(19));
    // The last row begins at 1900, but the content cannot go further than 1600.
    EXPECT_FLOAT_EQ(view.Offset(), 1600);

    view.Object().scale = {1, 1};
    scene.engine.Inputs().Wheel(SECOND_ROW, 2);
    scene.Wait(1);
    // Two notches moved it by 220.
    EXPECT_NEAR(view.Offset(), 1380, 0.1);
    scene.engine.Inputs().Wheel(SECOND_ROW, 50);
    for (int frame = 0; frame < 30; ++frame) {
        scene.Frames();
        // Checked in each frame, since a brief overshoot would be gone by the end. Fifty notches
        // ask for far more than the 1380 that are left.
        ASSERT_GE(view.Offset(), -0.01);
    }
    EXPECT_NEAR(view.Offset(), 0, 0.01);
}

}  // namespace
}  // namespace henvale
