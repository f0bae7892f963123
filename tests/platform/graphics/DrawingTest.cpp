/*
 * Builds small scenes, draws them offscreen and judges the result by sampled colours and by the
 * renderer's counts of triangles, draw calls and texture bytes. The fixture supplies a simulated
 * device, a scene with a black backdrop and a renderer. A test adds boxes under the root, calls
 * Draw and then samples, because the samples come from the last drawn picture. Tests of moving
 * things also step the scene's clock between draws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/TestScene.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/ArtCatalogue.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/MaskedGlow.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/DrawList.h"

namespace henvale {
namespace {

constexpr Color BLACK{0, 0, 0}, WHITE{1, 1, 1}, RED{1, 0, 0}, GREEN{0, 1, 0};
constexpr Vec2 MIDDLE{360, 640};

/// A black screen, drawn at half size. Offsets count from its middle.
class Drawing : public testing::Test {
protected:
    // Added first, so the boxes that tests add later are drawn over it. An image with an empty
    // sprite is a plain rectangle in its colour.
    Drawing() { Scene::Root().AddChild("Backdrop").Stretch().Add<Image>(Sprite(), BLACK); }

    static SceneObject& Box(Vec2 offset, Vec2 size) { return Scene::Root().AddChild("Box").Place(offset, size); }

    // Compares channel by channel and allows a miss of 0.04, about 10 steps of 255, for rounding
    // and blending.
    bool Shows(Vec2 offset, Color expected) {
        const Color miss = renderer.ColorAt(MIDDLE + offset) - expected;
        return std::abs(miss.r) < 0.04f && std::abs(miss.g) < 0.04f && std::abs(miss.b) < 0.04f;
    }

    /// How many points of a level line through the middle show the colour.
    int CountAlong(int fromX, int toX, Color color) {
        // A step of 2 units is one pixel at half size, so the result counts pixels.
        int count = 0;
        for (int x = fromX; x < toX; x += 2) count += Shows({static_cast<float>(x), 0}, color);
        return count;
    }

    // The order matters: the device exists before the scene, the scene before the renderer, and
    // they are torn down in reverse.
    SimulatedDevice device;
    TestScene scene;
    OffscreenRenderer renderer{360, 640};
};

TEST_F(Drawing, FillsCoverTheirShare) {
    // Round the clock from one o'clock.
    constexpr Vec2 PROBES[] = {{30, 80}, {80, 30}, {80, -30}, {30, -80}, {-30, -80}, {-80, -30}, {-80, 30}, {-30, 80}};
    // Each string has one mark per probe, in the order of PROBES. A quarter from the left of a 200
    // wide box covers x from -100 to -50, which holds only the two probes at x = -80. An eighth
    // clockwise covers 45 degrees from twelve o'clock, which holds the probe at about 21 degrees
    // but not the next one at about 69.
    const struct {
        Fill fill;
        float amount;
        std::string_view covered;
    } cases[] = {
        {Fill::LEFT_TO_RIGHT, 0.25f, ".....##."},  {Fill::RIGHT_TO_LEFT, 0.5f, "####...."},
        {Fill::BOTTOM_TO_TOP, 0.25f, "...##..."},  {Fill::TOP_TO_BOTTOM, 0.25f, "#......#"},
        {Fill::CLOCKWISE, 0.125f, "#......."},     {Fill::CLOCKWISE, 0.875f, "#######."},
        {Fill::ANTICLOCKWISE, 0.625f, "...#####"}, {Fill::CLOCKWISE, 0, "........"},
    };
    Image& image = Box({}, {200, 200}).Add<Image>();
    for (const auto& [fill, amount, covered] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        renderer.Draw();
        std::string seen;
        for (const Vec2 probe : PROBES) seen += Shows(probe, WHITE) ? '#' : '.';
        EXPECT_EQ(seen, covered);
    }
}

TEST_F(Drawing, ClipsFadesAndAddsLight) {
    SceneObject& window = Box({0, 300}, {100, 100});
    window.clipsChildren = true;
    window.Add<CanvasGroup>().alpha = 0.5f;
    // Large enough to cover the whole window even when turned, so only clipping can keep it from
    // showing outside.
    SceneObject& turned = window.AddChild("Turned").Place({}, {400, 400});
    turned.rotation = 30;
    turned.Add<Image>();

    Box({}, {100, 100}).Add<Image>(Sprite(), RED);
    Box({}, {100, 100}).Add<Image>(Sprite(), GREEN).blend = Blend::ADDITIVE;
    Box({0, -300}, {100, 100}).Add<Image>(Sprite("no/such_art"));

    renderer.Draw();
    // White at half alpha over black gives 0.5, and the point is just inside the window's corner
    // at (50, 350). The next point is 5 units past its right edge. Red plus additive green gives
    // yellow, and an unknown sprite draws nothing instead of a white box.
    EXPECT_TRUE(Shows({45, 345}, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows({55, 300}, BLACK));
    EXPECT_TRUE(Shows({}, {1, 1, 0}));
    EXPECT_TRUE(Shows({0, -300}, BLACK));
}

TEST_F(Drawing, SpritesTintsTextAndPlainColourShareOneCallAndTheUnseenAreSkipped) {
    const FrameStats empty = renderer.Draw();
    // Its lower edge is at 850, well above the screen's top at 640, so it must add no triangles.
    Box({0, 900}, {100, 100}).Add<Image>(Sprite("hen/body"));
    EXPECT_EQ(renderer.Draw().triangles, empty.triangles);

    for (int index = 0; index < 250; ++index) {
        SceneObject& box = Box({static_cast<float>(index), 0}, {60, 60});
        // Ten hues from 0 to 270 alternate with additive, plain and text graphics. Together the
        // boxes hold 1000 graphics, which may cost just one call more than the backdrop alone.
        box.Add<Image>(Sprite("hen/body")).material.hueShift = static_cast<float>(index % 10 * 30);
        box.Add<Image>(Sprite("icons/coin")).blend = Blend::ADDITIVE;
        box.Add<Image>();
        box.Add<Text>("7");
    }
    EXPECT_EQ(renderer.Draw().drawCalls, empty.drawCalls + 1);
}

TEST_F(Drawing, MemoryStaysBoundedAndPicturesStayRightWhenTheAtlasFillsUp) {
    const Vec2 aside{0, 400};
    Box(aside, {}).Add<Image>(Sprite("icons/coin"));
    Image& churn = Box({}, {}).Add<Image>(Sprite("wheel/disc"));
    const std::size_t onePage = renderer.Draw().textureBytes;
    const Color coin = renderer.ColorAt(MIDDLE + aside);

    for (int frame = 0; frame < 100; ++frame) {
        // After 100 frames the shift is 300, still short of a full turn, so no hue comes round
        // again and each frame needs a picture that was not there before.
        churn.material.hueShift += 3;
        ASSERT_LE(renderer.Draw().textureBytes, 2 * onePage);
        // The coin is on screen throughout, so making room for new discs must neither drop nor
        // overwrite it.
        ASSERT_TRUE(Shows(aside, coin)) << frame;
    }
    for (const std::string_view id : Sprite::AllIds()) {
        if (!id.starts_with("backgrounds/")) continue;
        churn.sprite = Sprite(id);
        ASSERT_LE(renderer.Draw().textureBytes, 3 * onePage);
    }
}

TEST_F(Drawing, PreloadedPicturesAreThereBeforeTheyAreShownAndLookTheSame) {
    Image& image = Box({}, {}).Add<Image>();
    // Sizes the box to the picture, draws it with the given renderer and returns the texture
    // memory in use after that draw.
    const auto show = [&image](OffscreenRenderer& on, std::string_view id) {
        image.sprite = Sprite(id);
        image.Object().Place({}, image.sprite.Size());
        return on.Draw().textureBytes;
    };
    const std::vector<std::string_view> ids{"backgrounds/room_1", "wheel/disc", "icons/coin"};
    // Reference colours come from a renderer that loads each picture only when it is shown. They
    // must be taken before the preload list is set.
    std::vector<Color> onDemand;
    for (const std::string_view id : ids) {
        show(renderer, id);
        onDemand.push_back(renderer.ColorAt(MIDDLE));
    }

    ArtCatalogue::Get().SetPreloaded(ids);
    OffscreenRenderer preloading{360, 640};
    // With nothing to show, the pictures can reach this renderer's textures only by preloading.
    // Each draw may do part of the work, so the loop draws until none is left.
    image.sprite = {};
    while (preloading.Draw().preloading) continue;
    // The catalogue is shared, so the list would otherwise carry over into later tests.
    ArtCatalogue::Get().SetPreloaded({});

    const std::size_t bytes = preloading.Draw().textureBytes;
    for (int index = 0; index < Count(ids); ++index) {
        // Unchanged memory shows that the picture was already loaded, and the colour must match
        // the on demand one exactly.
        EXPECT_EQ(show(preloading, ids[index]), bytes) << ids[index];
        EXPECT_EQ(preloading.ColorAt(MIDDLE), onDemand[index]) << ids[index];
    }
}

TEST_F(Drawing, TextHasOutlinesColoursAndTypesInWithoutMoving) {
    Text& text = Box({}, {400, 200}).Add<Text>("HH<color=#FF0000>HH</color>", 120.0f);
    renderer.Draw();
    const int whiteOnTheLeft = CountAlong(-200, 0, WHITE);
    EXPECT_GT(whiteOnTheLeft, 0);
    EXPECT_GT(CountAlong(0, 200, RED), 0);
    EXPECT_GT(CountAlong(-200, 200, INK), 0);

    // Hides the two red letters. The white count must stay exactly equal, because the line is laid
    // out for its full text and does not centre itself again around the visible part.
    text.maxVisibleCharacters = 2;
    renderer.Draw();
    EXPECT_EQ(CountAlong(-200, 0, WHITE), whiteOnTheLeft);
    EXPECT_EQ(CountAlong(0, 200, RED), 0);
}

TEST_F(Drawing, TheGlowSweepsOnlyOverItsSpritesShape) {
    MaskedGlow& glow = Box({}, {400, 400}).Add<MaskedGlow>();
    glow.sprite = Sprite("icons/coin");
    glow.color = WHITE;
    bool litTheMiddle = false;
    for (int frame = 0; frame < 45; ++frame) {
        scene.Frames();
        renderer.Draw();
        litTheMiddle |= !Shows({}, BLACK);
        // This point lies inside the 400 unit box but outside the coin's shape, so the glow must
        // not light it in any frame.
        ASSERT_TRUE(Shows({190, 190}, BLACK));
    }
    EXPECT_TRUE(litTheMiddle);
    EXPECT_TRUE(Shows({}, BLACK)) << "rests between sweeps";
}

TEST_F(Drawing, ATrailFollowsItsObjectAndDiesAway) {
    SceneObject& finger = Box({-100, 0}, {});
    // Both ends are green, so the age of a piece of trail cannot change its hue.
    finger.Add<TrailRenderer>().gradient = Gradient::Between(GREEN, GREEN);
    for (int frame = 0; frame < 10; ++frame) {
        scene.Frames();
        // Ten steps of 20 take the object from -100 to 100, so the point at 30 is on the path
        // behind it.
        finger.position.x += 20;
    }
    renderer.Draw();
    EXPECT_TRUE(Shows({30, 0}, GREEN));

    // The object now rests, so the whole trail has time to expire.
    scene.Wait(0.5);
    renderer.Draw();
    EXPECT_EQ(CountAlong(-100, 120, GREEN), 0);
}

TEST_F(Drawing, BeforeDrawRunsForLiveOwnersInTimeForTheFrame) {
    class Reddener : public Component, BeforeDraw {
    public:
        // Registers with itself as the owner, whose state decides whether the callback runs.
        Reddener() : BeforeDraw(this) {}

    private:
        void OnBeforeDraw() override { Object().Get<Image>()->color = RED; }
    };
    const auto add = [](float x) -> Reddener& { return Box({x, 0}, {50, 50}).Add<Image>().Object().Add<Reddener>(); };
    // One owner is disabled, one destroyed and one live. The callback reaches for the owner's
    // image, so it must not run once the owner is gone. The live one turns red in the very draw
    // that calls it, not one frame later.
    add(-100).SetEnabled(false);
    add(0).Object().Destroy();
    add(100);
    scene.Frames();

    renderer.Draw();
    EXPECT_TRUE(Shows({-100, 0}, WHITE));
    EXPECT_TRUE(Shows({100, 0}, RED));
}

TEST_F(Drawing, CosmeticPosesAddUpOnScreenAndNeverMoveWhatIsTouched) {
    SceneObject& box = Box({}, {50, 50});
    auto& image = box.Add<Image>();
    image.touchable = true;
    // The shifts add up to 160. The box is 50 wide, so neither 100 nor 60 alone would cover the
    // point checked below.
    for (const float shift : {100.0f, 60.0f}) {
        box.Add<Animator>(ClipGraph(Clip().X(Clip::SELF, shift)), Animator::Posing::COSMETIC);
    }

    // Several frames show that the shifts start afresh each time and do not pile up, while touches
    // still find the box at its unshifted place.
    for (int frame = 0; frame < 3; ++frame) {
        scene.Frames();
        renderer.Draw();
        EXPECT_TRUE(Shows({160, 0}, WHITE));
        EXPECT_EQ(DrawList::HitTest(MIDDLE), &image);
    }
}

TEST_F(Drawing, AScreenshotIsUprightAndAFailureToWriteItIsReported) {
    Scene::Root().AddChild("Corner").Pin(Anchor::TOP_LEFT, {}, {20, 20}).Add<Image>(Sprite(), RED);
    const std::string path = device.DataPath() + "/shot.png";
    renderer.SaveScreenshot(path);
    const Bitmap shot = Bitmap::LoadPng(path);
    ASSERT_EQ(shot.Width(), 360);
    // Row 0 is the top of the picture, so the red corner must be there and not in the last row.
    EXPECT_EQ(shot.Row(0)->r, 255);
    EXPECT_EQ(shot.Row(639)->r, 0);

    // The parent of this path is a regular file, so the write cannot succeed.
    EXPECT_THROW(renderer.SaveScreenshot(path + "/inside_a_file.png"), std::runtime_error);
}

}  // namespace
}  // namespace henvale
