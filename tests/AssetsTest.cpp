/*
 * Checks the shipped assets themselves: each sprite is drawn on a small offscreen screen and must
 * leave a mark, and the sounds and music in the designer tables are compared with the files in the
 * audio folder. Both tests gather their cases from the data, so a new asset is covered without a
 * change here.
 */
#include <gmock/gmock.h>
#include <set>

#include "core/data/DesignerTables.h"
#include "platform/TestScene.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/OffscreenRenderer.h"

namespace henvale {

namespace {

using testing::IsEmpty;

TEST(Assets, EveryPictureLoadsAndShows) {
    const SimulatedDevice device;
    TestScene scene;
    constexpr int PIXELS_ACROSS = 36;
    constexpr int PIXELS_UP = 64;
    OffscreenRenderer renderer(PIXELS_ACROSS, PIXELS_UP);
    // The backdrop fills the screen, so a pixel of another colour must come from the picture in
    // front.
    const Color matte = Color::Hex(0xFF00FF);
    scene.Build([&](SceneObject& root) { root.Stretch().Add<Image>(Sprite{}, matte); });
    auto& image = scene.Build([](SceneObject& root) { root.Stretch(); }).Add<Image>();
    image.fit = Fit::STRETCH;

    const auto showsAnything = [&] {
        const float step = Screen::Size().x / PIXELS_ACROSS;
        for (int i = 0; i < PIXELS_ACROSS * PIXELS_UP; ++i) {
            const int row = i / PIXELS_ACROSS;
            // Samples the middle of each pixel: index 40 is row 1, column 4, so (4.5, 1.5) before
            // scaling to screen units.
            const Vec2 pixel{static_cast<float>(i % PIXELS_ACROSS) + 0.5f, static_cast<float>(row) + 0.5f};
            if (renderer.ColorAt(pixel * step) != matte) return true;
        }
        return false;
    };

    // Without this, an empty list would let the loop pass with nothing checked.
    ASSERT_THAT(Sprite::AllIds(), testing::Not(IsEmpty()));
    for (const std::string_view id : Sprite::AllIds()) {
        image.sprite = Sprite(id);
        renderer.Draw();
        EXPECT_TRUE(showsAnything()) << id;
        const Insets slices = image.sprite.Slices();
        // The borders must leave a middle part to stretch.
        EXPECT_LT(slices.left + slices.right, image.sprite.Size().x) << id;
        EXPECT_LT(slices.top + slices.bottom, image.sprite.Size().y) << id;
    }
    EXPECT_THAT(device.log.Errors(), IsEmpty());
}

TEST(Assets, TheTablesNameEverySoundAndEachLoads) {
    const SimulatedDevice device;
    const AudioLibrary& library = DesignerTables::Get().audio;
    std::vector<AudioClip> clips;
    for (const AudioEventData& sound : library.sounds)
        clips.insert(clips.end(), sound.clips.begin(), sound.clips.end());
    for (const MusicTrackData& track : library.music) clips.push_back(track.clip);

    // A set, because several sounds may share a clip while the folder lists its file once.
    std::set<std::string> named;
    for (const AudioClip& clip : clips) {
        EXPECT_GT(clip.Length(), 0) << clip.Id();
        named.insert("audio/" + std::string(clip.Id()) + ".ogg");
    }
    // Fails both for a file that no table names and for a named clip without a file.
    EXPECT_THAT(AssetFolder::List("audio", ".ogg"), testing::UnorderedElementsAreArray(named));
}

}  // namespace

}  // namespace henvale
