// What a nest shows and sells.
#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/data/ChickData.h"
#include "core/records/ItemSlot.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/NestSpriteBehaviour.h"
#include "farm/nest/NestTags.h"
#include "farm/nest/SlotUpgradeMilestoneEffects.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/LoadBar.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"
#include "ui/widgets/ButtonSkin.h"
#include "ui/widgets/StarViewBehaviour.h"

namespace henvale {
namespace {

constexpr float EMPTY_NEST_ALPHA = 0.5f;
/// The upgrade view parks the hen off the screen, where she goes on laying.
constexpr float PARKED_X = 9999;
constexpr float BUY_COOLDOWN_SECONDS = 0.1f;

constexpr float PRICE_WITHOUT_SLOT = 1e9f;
// A hundred times the price given for a missing slot, so a finished nest compares as dearer than
// one without a slot.
constexpr float PRICE_PAST_LAST_LEVEL = 1e11f;

// An empty nest takes any hen. Otherwise the offer must have a higher index: 4 improves on 3, but
// 3 does not improve on 3. A hen whose type is unset is not replaced.
bool WouldImproveOn(const ChickItem* chick, const ChickData& offered) {
    return !chick || (chick->type && chick->type->databaseIndex < offered.databaseIndex);
}

}  // namespace

// The nest's look

void ItemSlotBehaviour::UpdateUI(bool checkForLockedRoom) {
    // The callers that pass false want a redraw even in a locked room, padlock included.
    if (!slot || (checkForLockedRoom && IsLocked())) return;
    const bool onFarm = !isThisChickenGoBoomMissionSlot;
    // The mission nest has no upgrade view, plus button, egg bar or hatch bar, and is not dimmed
    // when empty. Of the bars it can show only stress.
    const bool upgrading = _upgradeControlsVisible && onFarm;
    const ChickItem* chick = Chick();

    slotParentCanvasGroup->alpha = !chick && onFarm ? EMPTY_NEST_ALPHA : 1;
    plusButton->SetActive(!chick && onFarm && !upgrading);
    ShowLock(IsLocked());

    const bool egg = chick && chick->state.eggState;
    const bool hen = chick && !egg;
    UpdateTimerDurations();
    // Catches hens who appear or hatch while the reward is already running; repeated calls do
    // nothing while the effect is on.
    if (hen && DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE) StartHatchBarEffect();
    ShowBars(egg && onFarm && !upgrading, hen && onFarm && !upgrading, hen && !upgrading);

    upgradeControls->SetActive(upgrading);
    // Written on every refresh, so closing the upgrade view is enough to bring her back to the
    // middle.
    if (currentSprite) currentSprite->Object().position.x = upgrading ? PARKED_X : 0;
    if (upgrading) UpdateUpgradeControls();
}

void ItemSlotBehaviour::ShowBars(bool egg, bool hatch, bool stress) {
    eggStateBar->Object().SetActive(egg);
    hatchBar->Object().SetActive(hatch);
    stressBar->Object().SetActive(stress);
}

void ItemSlotBehaviour::ShowLock(bool locked) {
    _showingLock = locked;
    plusSign->SetActive(!locked);
    padlock->SetActive(locked);
}

void ItemSlotBehaviour::MakeSlotInteractable(bool interactable) {
    touchArea->touchable = interactable;
    // A hidden nest would never hear of the finger lifting.
    if (!interactable) touchDown = false;
}

void ItemSlotBehaviour::SetPlusButtonTag(std::string_view tag) {
    plusButton->tag = tag;
}

void ItemSlotBehaviour::SetChickenTag(std::string_view tag) {
    // The roast tag sticks: later calls for a waking, sleeping or newly hatched hen cannot replace
    // it. OnEggStateStart sets the field directly, so a new egg does clear it.
    if (itemContainer->tag != NestTags::CHICKEN_TO_ROAST) itemContainer->tag = tag;
}

// The upgrade view

void ItemSlotBehaviour::SetUpgradeControlsVisible(bool state) {
    Bounce();
    _upgradeControlsVisible = state;
    UpdateUI(false);
    // Puts a sleeping hen back into her sleeping state when the view closes, without losing the
    // taps already spent on waking her.
    if (!state) RefreshSleep(false);
}

void ItemSlotBehaviour::UpdateUpgradeControls() {
    starView->SetLevel(slot->starLevel);
    const int needed = slot->GetTotalMilestoneProgressNeeded();
    // Nothing left to gain means the last level, the same test as in HasNestReachedMaxLevel.
    reachedMaxUpgradeLevel = needed == 0;
    upgradeBar->Object().SetActive(!reachedMaxUpgradeLevel);
    if (reachedMaxUpgradeLevel) {
        ShowLastLevel();
    } else {
        ShowNextLevel(needed);
    }

    const ChickData* best = Game::Controller().GetChickData(slot->starLevel);
    // The star level picks the hen this nest could hold. An offer takes over the panel, hiding the
    // level, the price and the last-level mark until she is bought.
    const bool offersChicken = best && Game::State().reachedUpgradeBuyButton && WouldImproveOn(Chick(), *best);
    // OnBuyUpgradePressed reads this to decide which of the two purchases the shared button makes.
    _showingBuyNewChickenButton = offersChicken;
    priceLabelPanel->SetActive(!offersChicken && !reachedMaxUpgradeLevel);
    upgradeLevelPanel->SetActive(!offersChicken);
    replaceChickenPanel->SetActive(offersChicken);
    lastLevelMark->SetActive(!offersChicken && reachedMaxUpgradeLevel);
    if (auto* skin = upgradeButton->Object().Get<ButtonSkin>())
        skin->SetFinished(!offersChicken && reachedMaxUpgradeLevel);
    // Has to come after the level has been shown, because it overrides the button's state. At the
    // last level ShowLastLevel disables the button, and an affordable hen enables it again.
    if (offersChicken) ShowChickenOffer(*best);
}

void ItemSlotBehaviour::ShowNextLevel(int needed) {
    // Counts from the previous milestone. With 25 levels needed, the next milestone at 50 and the
    // nest at level 35, done is 10, the label reads "10 / 25" and the bar stands at 0.4. The
    // caller has ruled out a needed of 0, which would divide by zero here.
    const int done = needed + slot->upgradeLevel - slot->GetNextMilestone();
    upgradeBar->SetProgress(static_cast<float>(done) / static_cast<float>(needed));
    upgradeLevelLabel->SetText(fmt::format("{} / {}", done, needed));

    const ChickData* next = Game::Controller().GetChickData(slot->starLevel + 1);
    // Past the last kind of hen there is no egg to picture, but levels can still be bought, so the
    // price and button are set all the same.
    nextEggImage->SetActive(next != nullptr);
    if (next) {
        eggSpriteBehavior->SetHSVColor(next->hsvColor, Chick() ? 1 : EMPTY_NEST_ALPHA);
    } else {
        Log::Warning("WARNING: invalid index for ChickData with index: {}. The player probably reached all egg levels!",
                     slot->starLevel + 1);
    }

    const MoneyValue price = slot->GetNextLevelPrice();
    upgradePriceLabel->SetText(price.ToString());
    upgradeButton->interactable = Game::Controller().CanAfford(price);
}

void ItemSlotBehaviour::ShowLastLevel() {
    upgradeBar->SetProgress(1);
    upgradeLevelLabel->SetText("     MAX");
    nextEggImage->SetActive(false);
    upgradeButton->interactable = false;
}

// Prices the hen by room and kind, as OnReplaceChickenPressed does when it checks again at the
// press.
void ItemSlotBehaviour::ShowChickenOffer(const ChickData& best) {
    const MoneyValue price = GameEconomy::CalculateEggPrice(roomIndex, best);
    const bool affordable = Game::Controller().CanAfford(price);
    replaceChickenPriceLabel->SetText(price.ToString());
    replaceChickenEggSpriteBehavior->SetHSVColor(best.hsvColor);
    replaceChickenPricePanel->color = affordable ? replaceChickenPanelColor : replaceChickenPanelCannotAffordColor;
    upgradeButton->interactable = affordable;
}

// Purchases

void ItemSlotBehaviour::OnPlusButtonPressed() {
    if (isThisChickenGoBoomMissionSlot) return;
    GameController& controller = Game::Controller();
    if (controller.UiTabsOnCooldown()) {
        Log::Info("Ignoring ItemSlotBehavior.OnPlusButtonPressed call due to cooldown.");
        return;
    }
    if (!IsThisRoomUnlocked()) {
        Log::Error(
            "ItemSlotBehaviour.OnPlusButtonPressed: User tried to show SelectEggDialog with plus button in a locked "
            "room!");
        return;
    }
    // Show is given no nest, so the controller has to know the chosen one before the dialog opens.
    controller.slotIndex = slotIndex;
    Bounce();
    SelectEggDialog::Show();
}

void ItemSlotBehaviour::OnBuyUpgradePressed() {
    // The slot is tested first, so a nest without one does not use up the cooldown. Presses within
    // a tenth of a second of an accepted one are dropped.
    if (!slot || !_buyUpgradeOnCooldown.TryStart(BUY_COOLDOWN_SECONDS)) return;
    if (_showingBuyNewChickenButton) {
        OnReplaceChickenPressed();
        return;
    }
    if (HasNestReachedMaxLevel()) return;

    // Taken before the level goes up, since afterwards the slot would quote the price of the level
    // after it. The same value is checked, paid and passed on.
    const MoneyValue price = slot->GetNextLevelPrice();
    if (!Game::Controller().CanAfford(price)) {
        Log::Warning("ItemSlotBehaviour.OnBuyUpgradePressed: Can't afford it.");
        return;
    }
    Game::Controller().RemoveMoney(price);
    Bounce();
    if (EffectController* effects = EffectController::Instance()) {
        effects->SpawnParticles(purchaseParticles, Object().WorldPosition());
    }
    PlaySound(upgradePurchasedSound);

    // A true result means this level completed a star, which brings the milestone effect and the
    // new nest sprite. The redraw follows so that it shows the new level and price.
    if (slot->OnUpgradeLevel(slotIndex, price.amount)) OnStarLevelReached();
    UpdateUI(false);
}

void ItemSlotBehaviour::OnStarLevelReached() {
    milestoneEffects->StartMilestoneEffect();
    nestBehaviour->ChangeNestSprite(slot->starLevel, true);
    // The call both tries to start the tutorial and tells whether it did; only then are the nest,
    // its plus button and its hen tagged. The hen's tag then survives her sleeping and waking.
    if (QuestManager* quests = QuestManager::Instance(); quests && quests->StartNewEggTutorial()) {
        Object().tag = NestTags::NEW_EGG_NEST;
        SetPlusButtonTag(NestTags::NEW_EGG_PLUS_SIGN);
        SetChickenTag(NestTags::CHICKEN_TO_ROAST);
    }
}

void ItemSlotBehaviour::OnReplaceChickenPressed() {
    GameController& controller = Game::Controller();
    const ChickData* best = controller.GetChickData(GetNestStarLevel());
    // The button may show an offer that no longer holds, so it is tested again here, and a refusal
    // redraws the controls.
    if (!best || !WouldImproveOn(Chick(), *best)) {
        Log::Error(
            "OnReplaceChickenPressed: {}",
            best ? "already got the latest chicken in the slot. How did we press the button?" : "newChickData is null");
        UpdateUI(false);
        return;
    }
    if (!controller.CanAfford(GameEconomy::CalculateEggPrice(roomIndex, *best))) {
        Log::Warning("ItemSlotBehaviour.OnReplaceChickenPressed: Can't afford it.");
        return;
    }

    Bounce();
    // The old hen goes before the new one is spawned into the same room and slot.
    Explode(false, true);
    PlaySound(replaceChickenSound);
    Game::State().upgradeBuyButtonEggPurchased = true;
    controller.slotIndex = slotIndex;
    controller.OnSpawnChickItem(*best, roomIndex, slotIndex);  // Replaces this nest.
}

// Levels and prices

int ItemSlotBehaviour::GetNestLevel() const {
    return slot ? slot->upgradeLevel : 0;
}

int ItemSlotBehaviour::GetNestStarLevel() const {
    return slot ? slot->starLevel : 0;
}

float ItemSlotBehaviour::NextNestLevelPrice() const {
    return slot ? slot->GetNextLevelPrice().RoundedAmount() : PRICE_WITHOUT_SLOT;
}

float ItemSlotBehaviour::NextStarLevelPrice() const {
    if (!slot) return PRICE_WITHOUT_SLOT;
    // The last level is tested first, so the slot is asked for a star cost only while there are
    // levels to gain.
    return HasNestReachedMaxLevel() ? PRICE_PAST_LAST_LEVEL : slot->TotalCostToNextStarLevel();
}

// A nest without a slot counts as not finished.
bool ItemSlotBehaviour::HasNestReachedMaxLevel() const {
    return slot && slot->GetTotalMilestoneProgressNeeded() == 0;
}

}  // namespace henvale
