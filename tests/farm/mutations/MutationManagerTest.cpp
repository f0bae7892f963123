/*
 * Checks how MutationManager draws mutations by room level, and how it answers when a level, a
 * group or the game itself is missing. Two tests run with a game, one of them on a shortened
 * table, and the last has only a bare scene.
 */
#include "farm/mutations/MutationManager.h"

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "support/Farm.h"
#include "ui/UiScene.h"

namespace henvale {
namespace {

TEST(MutationManager, EachRoomLevelDrawsFromItsOwnGroup) {
    const Driver game{Farm()};
    MutationManager& mutations = *MutationManager::Instance();
    for (int draw = 0; draw < 60; ++draw) {
        // Cycles through the levels 1, 2 and 3, which gives each of them 20 draws.
        const int roomLevel = 1 + draw % 3;
        // Works both ways: level 1 may only draw mutations that require level 1, and the higher
        // levels may never draw those.
        EXPECT_EQ(mutations.FetchRandomMutationData(roomLevel)->requiredRoomLevel == 1, roomLevel == 1);
    }
    EXPECT_EQ(mutations.RandomMutationId(4), 0);
    EXPECT_TRUE(game.Logged("invalid roomLevel: 4"));
    EXPECT_EQ(mutations.FetchMutationData(999), nullptr);
}

TEST(MutationManager, AnEmptyGroupGivesNoMutation) {
    // Declared before the game and so destroyed after it, because the controller keeps the
    // address.
    ItemDatabase tables = ItemDatabase::Get();
    // The one row left belongs to level 1, so the group for higher levels is empty.
    tables.mutationTypes.resize(1);
    const Driver game{Farm()};
    // The table has to be in place before the new manager is added, as its groups come from there.
    game.Controller().itemDatabase = &tables;
    auto& mutations = Scene::Root().AddChild("Mutations").Add<MutationManager>();

    EXPECT_EQ(mutations.RandomMutationId(2), std::nullopt);
    EXPECT_EQ(mutations.RandomMutationId(1), 0);
    EXPECT_EQ(mutations.roomLevel1Mutations.size(), 1U) << "drawing again does not grow the other group";
}

TEST(MutationManager, WithoutAGameItNamesEachMissingInputAndDoesNothing) {
    UiScene scene;
    MutationManager& mutations = scene.Add<MutationManager>();
    scene.Frames();
    EXPECT_EQ(scene.log.Count("ERROR AbstractDataManager.Init: given itemDatabase null."), 1);
    EXPECT_EQ(scene.log.Count("ERROR AbstractDataManager.Init: given gameState null."), 1);

    EXPECT_EQ(mutations.FetchMutationData(0), nullptr);
    EXPECT_EQ(scene.log.Count("WARNING AbstractDataManager.IsInitialized FetchMutationData: not initialized!"), 1);
}

}  // namespace
}  // namespace henvale
