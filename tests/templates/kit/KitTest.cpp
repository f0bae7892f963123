/*
 * Builds kit widgets under one stretched root in a test scene, then taps them, changes their text
 * or resizes the canvas, and reads back clicks, fonts and rectangles. The parts each kit function
 * hands back are live handles to scene objects, so layout has to run between a change and its
 * check.
 */
#include <gmock/gmock.h>

#include "core/records/MoneyValue.h"
#include "platform/graphics/BeforeDraw.h"
#include "templates/kit/Kit.h"
#include "ui/UiScene.h"

namespace henvale {

namespace {

struct Kit : testing::Test, UiScene {
    SceneObject& root = Build([](SceneObject& object) { object.Stretch(); });
};

TEST_F(Kit, ASmallButtonTakesAFullSizedTouchAndClicks) {
    int clicks = 0;
    const kit::ButtonParts button = kit::IconButton(root, {.size = {50, 50}, .onClick = [&clicks] { ++clicks; }});
    // Lands one unit inside the corner of a square TOUCH wide around the button, so the click
    // counts only if the touch area is that large.
    Tap(button.object.ScreenPosition() + Vec2::All(kit::Space::TOUCH / 2 - 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(SourcesPlaying("sfx/"), testing::SizeIs(1));

    button.skin.SetMuted(true);
    Tap(button.object.ScreenPosition());
    EXPECT_EQ(clicks, 2);

    button.skin.SetMuted(false);
    button.button.interactable = false;
    Tap(button.object.ScreenPosition());
    BeforeDraw::RunAll();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.face.sprite.Id(), "ui/button_disabled");
}

TEST_F(Kit, EveryAmountFitsAPriceButtonAndAPillLegibly) {
    for (Text* label : {&kit::PriceButton(root, {}).label, &kit::AmountPill(root).label}) {
        for (const float amount : {0.0f, 9999.0f, 888'888.0f, 900'000'000.0f, 2.147e9f}) {
            label->SetText(MoneyValue(Currency::SOFT, amount).ToString());
            // Text can avoid overflowing by shrinking, so the fitted font size needs its own lower
            // bound.
            EXPECT_FALSE(label->Overflows()) << amount;
            EXPECT_GE(label->FittedFontSize(), 22) << amount;
        }
    }
}

TEST_F(Kit, AModalDialogGrowsWithItsBodyAndATabDialogWithTheScreen) {
    const kit::DialogParts modal = kit::DialogFrame(root.AddChild("Modal"), {});
    const SceneObject& tall = kit::Box(modal.body, "Tall", {100, 600});
    const kit::DialogParts tab = kit::DialogFrame(root.AddChild("Tab"), {.form = kit::DialogForm::TAB});
    const SceneObject& list = kit::ScrollList(tab.body).object;
    Wait(0.5);
    // The intersection equals the tall box only if the panel encloses it completely.
    EXPECT_EQ(modal.panel.ScreenRect().Intersection(tall.ScreenRect()), tall.ScreenRect());

    // Copied before the resize, because list refers to the live object.
    const float listHeight = list.Size().y;
    engine.SetCanvasSize({720, 1600});
    Frames();
    EXPECT_EQ(list.Size().y, listHeight + 320);
    EXPECT_GE(tab.panel.ScreenRect().min.y, kit::Zone::BOTTOM_BAR);
    EXPECT_LE(tab.panel.ScreenRect().max.y, 1600 - kit::Zone::TOP_BAR);
}

}  // namespace

}  // namespace henvale
