/*
 * Checks sprites against their baked pictures, then the arithmetic that stretches, shrinks and
 * recolours them. The sprite tests walk through the catalogue's ids and load the matching files.
 * The others work on one sliced sign or on bitmaps of a few pixels, where the expected numbers can
 * be worked out by hand.
 */
#include "platform/graphics/Sprite.h"

#include <gtest/gtest.h>

#include "platform/device/AssetFolder.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/SpriteShape.h"
#include "platform/graphics/Variant.h"

namespace henvale {
namespace {

TEST(Sprite, AnUnknownIdIsReportedOnceAndStaysUnknown) {
    const SimulatedDevice device;
    EXPECT_FALSE(Sprite(""));
    EXPECT_EQ(Sprite("no/such_art"), Sprite("no/such_art"));
    // Two lookups of the same unknown id leave a single error, and the empty id leaves none.
    EXPECT_EQ(device.log.Errors().size(), 1U);
    EXPECT_EQ(device.log.Count("no/such_art"), 1);
    EXPECT_FALSE(Sprite::Exists("no/such_art"));
}

TEST(Sprite, EveryPictureIsBakedAtItsSizeAndItsSlicesFitInside) {
    ASSERT_FALSE(Sprite::AllIds().empty());
    for (const std::string_view id : Sprite::AllIds()) {
        const Sprite sprite(id);
        const Bitmap baked = Bitmap::LoadPng(AssetFolder::PathOf("art/" + std::string(id) + "@1x.png"));
        EXPECT_EQ(baked.Width(), sprite.Size().x) << id;
        EXPECT_EQ(baked.Height(), sprite.Size().y) << id;
        EXPECT_GT(baked.VisibleBox().width, 0) << id << " is blank";

        // What remains between the slices may be zero but not negative, or opposite corners would
        // overlap.
        const Vec2 middle = Rect{{}, sprite.Size()}.Inset(sprite.Slices()).Size();
        EXPECT_TRUE(middle.x >= 0 && middle.y >= 0) << id;
    }
}

TEST(SpriteShape, CornersKeepTheirSizeUntilTheRectangleIsTooSmall) {
    const Sprite sign("rooms/sign");
    const Insets slices = sign.Slices();
    ASSERT_GT(slices.left, 0);
    const auto cornerWidthIn = [&](Vec2 size) {
        return SpriteShape(sign, Fit::AUTO, 1, {{}, size}).Patches().front().rect.Size().x;
    };
    EXPECT_FLOAT_EQ(cornerWidthIn({600, 600}), slices.left);
    // This width is half of what the two corners need, so both are scaled by half. Slices of 40
    // and 20 in a width of 30 would become 20 and 10.
    EXPECT_FLOAT_EQ(cornerWidthIn({(slices.left + slices.right) / 2, 600}), slices.left / 2);
}

TEST(Bitmap, ShrinkingAveragesAndClearPixelsDoNotDarken) {
    Bitmap stripes(3, 1);
    stripes.Row(0)[0] = stripes.Row(0)[2] = {255, 255, 255, 255};
    Bitmap shrunk = stripes.Shrunk(2, 1);
    for (const Pixel pixel : shrunk.Pixels()) {
        // Each new pixel covers one and a half old ones, one white and half a clear one: 255 / 1.5
        // = 170. Colours are premultiplied by alpha, so red equal to alpha means still pure white.
        EXPECT_EQ(pixel.a, 170);
        EXPECT_EQ(pixel.r, pixel.a);
    }
}

TEST(Variant, RecoloursPaintButNotInk) {
    constexpr Pixel RED{0xF0, 0x40, 0x40, 255};
    constexpr Pixel INK_PIXEL{0x3D, 0x1E, 0x10, 255};
    // At strength 0.4 red goes 0.4 of the way from 240 to 64, which gives 170 or 0xAA. The half
    // transparent row holds the same red premultiplied, 0x78 being half of 0xF0. Doubling the
    // value would pass 255, so it stops there.
    const struct {
        Recolour recolour;
        Pixel from;
        Pixel expected;
    } cases[] = {
        {{{.hueShift = 120}}, RED, {0x40, 0xF0, 0x40, 255}},
        {{{.hueShift = -120}}, RED, {0x40, 0x40, 0xF0, 255}},
        {{{.hueShift = 120, .strength = 0.4f}}, RED, {0xAA, 0x86, 0x40, 255}},
        {{{.hueShift = 120}}, {0x78, 0x20, 0x20, 128}, {0x20, 0x78, 0x20, 128}},
        {{{.saturation = 0, .value = 2}}, RED, {255, 255, 255, 255}},
        {{{.value = 0.6f}}, RED, {0x90, 0x26, 0x26, 255}},
        {{{211, 0.2f, 1.5f}}, INK_PIXEL, INK_PIXEL},
        {{.mode = Recolour::Mode::GREYSCALE}, RED, {0x75, 0x75, 0x75, 255}},
        {{.mode = Recolour::Mode::SILHOUETTE}, INK_PIXEL, {}},
    };
    for (const auto& [recolour, from, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(expected));
        const Variant variant(recolour);
        Bitmap bitmap(1, 1, from);
        variant.ApplyTo(bitmap);
        const Pixel pixel = *bitmap.Row(0);
        // ApplyTo may leave part of the brightness to this factor, so only the product is the
        // final colour. Alpha takes no part in it and is compared as it is.
        const float remainder = variant.Remainder().r;
        EXPECT_NEAR(pixel.r * remainder, expected.r, 2);
        EXPECT_NEAR(pixel.g * remainder, expected.g, 2);
        EXPECT_NEAR(pixel.b * remainder, expected.b, 2);
        EXPECT_EQ(pixel.a, expected.a);
    }
}

}  // namespace
}  // namespace henvale
