/*
 * Checks how text with tags is read, measured, wrapped and shrunk to fit its box. Labels are made
 * at font size 40, so widths and fitted sizes can be predicted by proportion. The measuring tests
 * compare labels with each other and do not rely on the font's own widths.
 */
#include "platform/graphics/Text.h"

#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/device/SimulatedDevice.h"

namespace henvale {
namespace {

class TextTest : public testing::Test {
protected:
    Text& Label(std::string_view text, Vec2 size = {}) {
        return Scene::Root().AddChild("Label").Place({}, size).Add<Text>(text, 40.0f);
    }

    SimulatedDevice device;
    TestScene scene;
};

TEST_F(TextTest, TagsAreReadAndEverythingElseIsShown) {
    // Sprites count as characters but add nothing to the plain text. Unknown or misspelt tags stay
    // visible, while stray closing tags and a known tag cut off at the end vanish. Characters are
    // code points, not bytes, and each byte of a broken sequence counts as one.
    const struct {
        std::string_view text;
        std::string_view plain;
        int characters;
    } cases[] = {
        {"a <color=#45DB46FF>b</color> <color=#45db46>c", "a b c", 5},
        {"<size=20>a</size><size=150%>b</size></size></color>", "ab", 2},
        {R"(<sprite="icons/coin" index=0>1<sprite="icons/cash" index="0">)", "1", 3},
        {"1 < 2 <b> <color=red>", "1 < 2 <b> <color=red>", 21},
        {"<", "<", 1},
        {"cut <color=#45D", "cut ", 4},
        {"cut </col", "cut ", 4},
        {"2× café", "2× café", 7},
        {"bad \xE2\x82", "bad \xE2\x82", 6},
    };
    Text& label = Label("");
    for (const auto& [text, plain, characters] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_EQ(label.CharacterCount(), characters) << text;
    }
    EXPECT_TRUE(device.log.Errors().empty());
}

TEST_F(TextTest, SizeTagsAndSpritesTakeRoomButColourTagsDoNot) {
    const Vec2 plain = Label("Eggs").PreferredSize();
    EXPECT_EQ(Label("<color=#FF0000>Eg</color>gs").PreferredSize(), plain);
    EXPECT_NEAR(Label("<size=80>Eggs</size>").PreferredSize().x, plain.x * 2, 0.1);
    EXPECT_GT(Label(R"(<sprite="icons/coin" index=0>Eggs)").PreferredSize().x, plain.x + 40);
}

TEST_F(TextTest, WrapsBetweenWordsAndInsideOneOnlyWhenItMust) {
    // Explicit breaks give the width of the longest line, at which wrapping must find the same
    // three lines by itself.
    const Vec2 threeLines = Label("hens lay\nmany\neggs").PreferredSize();
    Text& label = Label("hens lay many eggs");
    EXPECT_EQ(label.PreferredSize(threeLines.x).y, 40) << "not asked to wrap";

    label.wrap = true;
    EXPECT_EQ(label.PreferredSize(threeLines.x), threeLines);

    label.SetText("Cockadoodledoo");
    EXPECT_LE(label.PreferredSize(100).x, 100);
    // One line is 40 high, so this takes more than two of them.
    EXPECT_GT(label.PreferredSize(100).y, 80);
}

TEST_F(TextTest, ShrinksJustEnoughAndOverflowsOnlyBelowItsMinimum) {
    Text& label = Label("Sell all eggs");
    const Vec2 preferred = label.PreferredSize();

    // A box of exactly the preferred size must not cause any shrinking through rounding.
    label.Object().sizeDelta = preferred;
    EXPECT_EQ(label.FittedFontSize(), 40);

    label.Object().sizeDelta.x = preferred.x / 2;
    EXPECT_NEAR(label.FittedFontSize(), 20, 0.1);
    EXPECT_FALSE(label.Overflows());

    // At size 30 the text needs three quarters of its preferred width but has only half.
    label.minFontSize = 30;
    EXPECT_FLOAT_EQ(label.FittedFontSize(), 30);
    EXPECT_TRUE(label.Overflows());

    // The shorter text returns to full size, so an earlier fit leaves no trace.
    label.SetText("Sell");
    EXPECT_EQ(label.FittedFontSize(), 40);
}

TEST_F(TextTest, WrappedTextShrinksRatherThanSplitAWord) {
    Text& label = Label("Cockadoodledoo");
    label.wrap = true;
    // The height has room for several lines, so only the word's width limits the size: 0.75 * 40 =
    // 30.
    label.Object().sizeDelta = {label.PreferredSize().x * 0.75f, 400};
    EXPECT_NEAR(label.FittedFontSize(), 30, 0.1);
}

}  // namespace
}  // namespace henvale
