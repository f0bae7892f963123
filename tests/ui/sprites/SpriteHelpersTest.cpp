/*
 * Checks three sprite components on a bare scene, without the game around them: one recolours a
 * list of images, one removes objects that leave the play field, and one rolls a strip while
 * carrying its children along. The fixture gives every test a new simulated device and an empty
 * root object to attach them to.
 */
#include <gtest/gtest.h>

#include "platform/TestScene.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Image.h"
#include "ui/sprites/AutoDestroyOnDistance.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"
#include "ui/sprites/SpriteOffsetRoll.h"

namespace henvale {
namespace {

class SpriteHelpers : public testing::Test {
protected:
    SimulatedDevice device;
    TestScene scene;
    SceneObject& root = scene.Build([](SceneObject&) {});
};

TEST_F(SpriteHelpers, DarkeningStopsAtTheTailAndDoesNotCompound) {
    auto& colored = root.Add<ColoredSpriteBehaviour>();
    for (const char* name : {"body", "tail", "wing"})
        colored.coloredSprites.emplace_back(root.AddChild(name).Add<Image>());
    colored.SetHSVColor({90, 0.5f, 0.8f, 0.1f});
    colored.ChangeColorValue(0.4f);

    // Only the body drops from 0.8 to 0.4. The list order matters: the tail and the wing after it
    // keep 0.8. The stored colour stays at 0.8 too, so a second darkening would not start from
    // 0.4.
    EXPECT_EQ(colored.coloredSprites[0]->material, (HsvMaterial{90, 0.5f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(colored.coloredSprites[1]->material.value, 0.8f);
    EXPECT_FLOAT_EQ(colored.coloredSprites[2]->material.value, 0.8f);
    EXPECT_FLOAT_EQ(colored.GetHSVColor().value, 0.8f);
}

TEST_F(SpriteHelpers, ThePlayFieldIncludesItsLeftEdgeButNotItsRight) {
    for (const auto& [x, stays] : {std::pair{-2.5f, true}, {2.5f, false}}) {
        // The handle turns null once the object is destroyed, so it can still be compared after
        // the frames have run.
        const Handle<SceneObject> object = root.AddChild("Stray");
        object->SetWorldPosition({x, 0});
        object->Add<AutoDestroyOnDistance>();
        scene.Frames(2);
        EXPECT_EQ(object != nullptr, stays) << x;
    }
}

TEST_F(SpriteHelpers, AConveyorLoopsWithoutMovingItsRidersBack) {
    const Image& strip = root.Add<Image>(Sprite("nests/nest_1_front"));
    root.Add<SpriteOffsetRoll>().speed = -1;
    const SceneObject& rider = root.AddChild("Rider");
    scene.Wait(1);

    // The strip jumps back to stay near its start, while the rider has travelled the full unit to
    // the left.
    EXPECT_LE(std::abs(root.position.x), strip.sprite.Size().x / 4 + 3);
    EXPECT_NEAR(rider.WorldPosition().x, -1, 0.06f);
}

}  // namespace
}  // namespace henvale
