/*
 * Shows one upgrade in a row and handles the press that buys its next level. SetItem draws the
 * texts, price, icon and bar through UpdateUI, while Update rechecks each frame whether the
 * maximum level is reached and whether the price can be paid. A purchase goes through the game
 * controller, triggers an effect and then redraws the row.
 */
#include "ui/upgrades/UpgradeListItemBehaviour.h"

#include "core/controller/Game.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/EffectController.h"
#include "ui/upgrades/BlockBarBehaviour.h"

namespace henvale {

void UpgradeListItemBehaviour::SetItem(UpgradeItem* newItem) {
    item = newItem;
    UpdateUI();
}

void UpgradeListItemBehaviour::Update() {
    if (!item) return;
    upgradeButton->interactable = !item->IsMaxLevel();
    ShowAffordable(Game::Controller().CanAfford(item->GetCurrentPrice()));
}

void UpgradeListItemBehaviour::UpdateUI() {
    if (!item) return Log::Error("Item null. FATAL ERROR.");
    if (!item->type) {
        Log::Warning("Item.type null. Creating new ItemType as a failsafe. This should fix the issue.");
        FixUpgradeData();
    } else if (item->type->title.empty() || item->type->description.empty()) {
        Log::Warning(
            "WARNING UpgradeListItemBehaviour.UpdateUI: UpgradeData contains invalid data. Attempting to fix...");
        FixUpgradeData();
    }
    // Read after the repair, which may have replaced the type. A null left here ends the drawing
    // before it is dereferenced.
    const UpgradeData* data = item->type;
    if (!data) return;

    ShowTexts(data->title, data->description, "UpgradeListItemBehaviour.UpdateUI");
    itemLevelPanel->SetActive(showItemLevel);
    itemLevelText->SetText("LEVEL " + std::to_string(item->currentLevel));
    itemPrice->SetText(item->GetCurrentPrice().ToString());
    itemIcon->sprite = data->sprite;
    if (blockBar) {
        // The total must come first, as the bar clamps the filled count to it.
        blockBar->SetNumBlocksTotal(data->maxLevel);
        blockBar->SetNumBlocksFilled(item->currentLevel);
    }
}

void UpgradeListItemBehaviour::FixUpgradeData() {
    if (!item) return Log::Error("ERROR UpgradeListItemBehavior.FixUpgradeData: Item null. FATAL ERROR.");
    if (IsValidIndex(Game::Items().upgradeTypes, item->upgradeDataIndex)) {
        item->type = Game::Controller().GetUpgradeData(item->upgradeDataIndex);
    } else {
        Log::Warning("item.upgradeDataIndex: {} is invalid. Disabling this UpgradeListItem.", item->upgradeDataIndex);
        Object().SetActive(false);
    }
}

void UpgradeListItemBehaviour::OnPurchasePressed() {
    if (!item) return Log::Error("purchased item is not set!");
    // The button is only disabled in the next frame, and a second finger may be quicker than that.
    if (item->IsMaxLevel()) return;
    BounceIcon();
    // Asked at the moment of the press, because the last frame's answer may be out of date; the
    // icon bounces either way.
    if (!Game::Controller().CanAfford(item->GetCurrentPrice())) return OfferShop();

    Game::Controller().OnPurchasedUpgradeItem(*item);
    EffectController::Instance()->UpgradeEffect(item->CompletionPercent());
    // Update does not touch the level, price or bar, so without this they would keep showing what
    // they did before the purchase.
    UpdateUI();
}

}  // namespace henvale
