/*
 * Builds small trees of boxes in a panel with a known corner and compares sizes and screen
 * rectangles with sums done by hand. Screen y grows upwards, so rows run down from 1000. Layouts
 * normally settle within a frame; one test asks for the update directly.
 */
#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/controls/FitToText.h"
#include "platform/controls/GridLayout.h"
#include "platform/controls/LineLayout.h"
#include "platform/graphics/Text.h"

namespace henvale {
namespace {

SceneObject& AddBox(SceneObject& parent, Vec2 size) {
    return parent.AddChild("Box").Place({}, size);
}

/// A box whose top left corner stays at (0, 1000) on the screen.
SceneObject& AddPanel(Vec2 size) {
    return Scene::Root().AddChild("Panel").Pin(Anchor::TOP_LEFT, {0, -280}, size);
}

TEST(Layout, AFittedColumnClosesUpAroundHiddenAndDestroyedRows) {
    TestScene scene;
    SceneObject& column = AddPanel({300, 0});
    column.Add<VerticalLayout>(
        VerticalLayout::Settings{.spacing = 10, .padding = Insets::All(20), .stretch = true, .fit = true});
    SceneObject& first = AddBox(column, {0, 50});
    SceneObject& second = AddBox(column, {0, 60});
    SceneObject& third = AddBox(column, {0, 70});
    // Far larger than the column, so it would show at once if an ignored child still took part.
    AddBox(column, {500, 500}).Add<LayoutItem>(LayoutItem::Settings{.ignored = true});
    scene.Frames();
    // The height is 20 + 50 + 10 + 60 + 10 + 70 + 20. The third row is stretched to the 260
    // between the paddings, and its top is at 1000 - 150.
    EXPECT_EQ(column.Size(), (Vec2{300, 240}));
    EXPECT_EQ(third.ScreenRect(), (Rect{{20, 780}, {280, 850}}));

    first.SetActive(false);
    // Destroyed in the same frame as the update, and must already count as gone. The third row
    // moves up to the top padding at 980, with no spacing left over from the other two.
    second.Destroy();
    Layout::UpdateNow();
    EXPECT_EQ(third.ScreenRect(), (Rect{{20, 910}, {280, 980}}));
}

TEST(Layout, ARowAlignsItsChildrenOrSharesOutWhatIsLeft) {
    TestScene scene;
    SceneObject& row = AddPanel({400, 100});
    row.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 10, .align = Anchor::BOTTOM_RIGHT});
    SceneObject& icon = AddBox(row, {50, 40});
    scene.Frames();
    EXPECT_EQ(icon.ScreenRect(), (Rect{{350, 900}, {400, 940}}));

    SceneObject& label = AddBox(row, {0, 100});
    label.Add<LayoutItem>(LayoutItem::Settings{.flex = 1});
    scene.Frames();
    // The label takes what the icon and the spacing leave, 400 - 50 - 10, and so pushes the icon
    // from the right edge to the left.
    EXPECT_EQ(label.ScreenRect(), (Rect{{60, 900}, {400, 1000}}));
}

TEST(Layout, NestedLayoutsAreRightInTheFrameThatLoadsTheirScene) {
    // The objects come into being only when the scene loads, so the test holds handles that the
    // builder fills in.
    Handle<SceneObject> column;
    Handle<SceneObject> lastCell;
    const auto build = [&](SceneObject&) {
        column = AddPanel({320, 0});
        column->Add<VerticalLayout>(VerticalLayout::Settings{.stretch = true, .fit = true});
        SceneObject& grid = column->AddChild("Grid");
        grid.Add<GridLayout>(GridLayout::Settings{.cellSize = {100, 50}, .spacing = {10, 10}, .fit = true});
        for (int i = 0; i < 5; ++i) lastCell = grid.AddChild("Cell");
    };
    // Starts in another scene, so that the list is loaded by the very frame under test.
    TestScene scene({.scenes = {{"Empty", [](SceneObject&) {}}, {"List", build}}});
    Scene::Load("List");
    scene.Frames();
    // Three cells of 100 and two gaps of 10 fill the width of 320 exactly. Five cells thus make
    // two rows, 50 + 10 + 50 high, and the last one is the second in the lower row.
    EXPECT_EQ(column->Size().y, 110);
    EXPECT_EQ(lastCell->ScreenRect(), (Rect{{110, 890}, {210, 940}}));
}

TEST(Layout, AColumnGrowsWithItsText) {
    TestScene scene;
    SceneObject& column = AddPanel({200, 0});
    column.Add<VerticalLayout>(VerticalLayout::Settings{.stretch = true, .fit = true});
    auto& text = column.AddChild("Paragraph").Add<Text>("Hens");
    text.wrap = true;
    // Passes the height of the wrapped text on to the column.
    text.Object().Add<FitToText>();
    scene.Frames();
    const float oneLine = column.Size().y;

    text.SetText("Your hens keep laying until they doze off.");
    scene.Frames();
    // Without this, a column that stayed at zero could make the next comparison mean little.
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(column.Size().y, 2 * oneLine);
    // The text has to gain lines, not shrink its letters to fit.
    EXPECT_EQ(text.FittedFontSize(), text.fontSize);
}

}  // namespace
}  // namespace henvale
