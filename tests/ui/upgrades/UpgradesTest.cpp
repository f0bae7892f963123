#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "support/Shopping.h"
#include "ui/UiScene.h"
#include "ui/upgrades/BlockBarBehaviour.h"
#include "ui/upgrades/UpgradeListItemBehaviour.h"
#include "ui/upgrades/UpgradeMultiplierListItemBehaviour.h"
#include "ui/widgets/TapRefusal.h"

namespace henvale {
namespace {

using testing::ElementsAre;

template <class Row>
Row& NthRow(Driver& game, int index) {
    return *game.Get("UpgradesDialog").GetAllInChildren<Row>().at(index);
}

TEST(Upgrades, AFarmUpgradeIsBoughtUpToItsTopLevelAndNoFurther) {
    Driver game{
        Farm().WithMoney(500, Currency::HARD).With([](GameState& state) { state.upgrades.at(0).currentLevel = 59; })};
    const float boost = game.Controller().CalculatedProfitBoost();
    TapAndSettle(game, "UpgradesButton");
    auto& row = NthRow<UpgradeListItemBehaviour>(game, 0);
    TapAndSettle(game, row.upgradeButton);
    EXPECT_EQ(game.Money(Currency::HARD), 440);
    EXPECT_EQ(game.TextOf(row.itemLevelPanel), "LEVEL 60");
    EXPECT_GT(game.Controller().CalculatedProfitBoost(), boost);

    EXPECT_FALSE(row.upgradeButton->interactable);
    row.OnPurchasePressed();
    EXPECT_EQ(game.State().upgrades.at(0).currentLevel, 60);
}

TEST(Upgrades, WhatIsTooDearLeadsToTheShopOnceThatIsKnown) {
    Driver game{Farm()};
    TapAndSettle(game, "UpgradesButton");
    game.State().reachedShop = false;
    game.Tap("UpgradeRow/BuyButton");
    EXPECT_FALSE(game.IsOpen("GoToShopPopupDialog"));
    EXPECT_TRUE(game.Get<TapRefusal>("UpgradeRow/BuyButton").IsShaking()) << "a tap that buys nothing says no";

    game.State().reachedShop = true;
    TapAndSettle(game, "UpgradeRow/BuyButton");
    TapAndSettle(game, "GoToShopButton");
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_TRUE(game.Find("CashPage"));
}

TEST(Upgrades, ACashPriceLooksOutOfReachUntilItCanBePaid) {
    Driver game{Farm()};
    TapAndSettle(game, "UpgradesButton");
    const Image& farmWide = *NthRow<UpgradeListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>();
    const Image& multiplier = *NthRow<UpgradeMultiplierListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>();
    const Sprite grey("ui/button_disabled");
    EXPECT_EQ(farmWide.sprite, grey);
    EXPECT_EQ(multiplier.sprite, grey);

    game.State().hardMoneyAmount.amount = 10'000;
    game.Wait(0.5s);
    EXPECT_NE(farmWide.sprite, grey) << "the farm-wide rows follow the purse";
    TapAndSettle(game, "UpgradesButton");
    TapAndSettle(game, "UpgradesButton");
    EXPECT_NE(NthRow<UpgradeMultiplierListItemBehaviour>(game, 0).upgradeButton->Object().Get<Image>()->sprite, grey);
}

TEST(Upgrades, AMultiplierRowClimbsItsLadderInPlace) {
    Driver game{Farm()};
    for (const IAPMultiplierData& level : Game::Items().profitMultiplierUpgrades) {
        if (level.chickenTypeEffectIndex == 0) game.State().hardMoneyAmount.amount += level.price.amount;
    }
    TapAndSettle(game, "UpgradesButton");
    auto& whiteHens = NthRow<UpgradeMultiplierListItemBehaviour>(game, 1);
    game.Drag(Vec2{300, 400}, {0, 400});
    TapAndSettle(game, whiteHens.upgradeButton);
    EXPECT_EQ(game.TextOf(whiteHens.itemLevelPanel), "(Currently 2x)");
    TapAndSettle(game, whiteHens.upgradeButton);
    TapAndSettle(game, whiteHens.upgradeButton);

    EXPECT_EQ(game.Money(Currency::HARD), 0);
    EXPECT_EQ(game.Controller().GetCurrentChickenProfitUpgradeMultiplier(0), 5);
    EXPECT_EQ(game.TextOf(whiteHens.itemDescription), "MAX LEVEL");
    EXPECT_EQ(game.TextOf(whiteHens.itemLevelPanel), "x5 profit");
    EXPECT_FALSE(whiteHens.upgradeButton->Object().IsActive());
}

TEST(BlockBar, FillsOverInSuccessiveColours) {
    struct Case {
        int levels;
        int total;
        int filled;
        /// A digit for each block's colour level, a dot for an empty one, and a mark after the tall one.
        const char* blocks;
    };
    const Case cases[] = {{1, 5, 0, "....."},  {1, 5, 7, "00000^"}, {3, 12, 3, "000^."}, {3, 12, 4, "0000^"},
                          {3, 12, 5, "1^000"}, {3, 12, 8, "1111^"}, {3, 12, 99, "2222^"}};
    UiScene scene;
    auto& bar = scene.Add<BlockBarBehaviour>();
    bar.blockTemplate = {"Block", [](SceneObject& block) { block.Add<Image>(); }};
    for (const Case& expected : cases) {
        bar.totalNumberOfStackedBlockLevels = expected.levels;
        bar.SetNumBlocksTotal(expected.total);
        bar.SetNumBlocksFilled(expected.filled);

        std::string blocks;
        for (const SceneObject* block : bar.Object().Children()) {
            const auto level = std::ranges::find(bar.blockColorByLevel, block->Get<Image>()->color);
            blocks +=
                level == bar.blockColorByLevel.end() ? "." : std::to_string(level - bar.blockColorByLevel.begin());
            if (block->scale.y > 1) blocks += '^';
        }
        EXPECT_EQ(blocks, expected.blocks) << expected.filled << " of " << expected.total;
    }
}

}  // namespace
}  // namespace henvale
