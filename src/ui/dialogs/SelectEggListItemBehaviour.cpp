/*
 * Fills one row of the hen list and sells its hen. SetItem stores the type and works out its price
 * for the current room; SetLocked then stores both locks and redraws the row through UpdateUI, so
 * SetItem has to come first or the row is drawn with the earlier type and price. CanBeBought
 * weighs locks, tutorial and balance in one place, and its answer both drives the buy button and
 * guards the purchase.
 */
#include "ui/dialogs/SelectEggListItemBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/ChickData.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/widgets/StarViewBehaviour.h"

namespace henvale {

void SelectEggListItemBehaviour::SetItem(const ChickData* data, int itemIndex) {
    item = data;
    _slotIndex = itemIndex;
    if (item) _eggPrice = GameEconomy::CalculateEggPrice(Game::Controller().RoomIndex(), *item);
}

void SelectEggListItemBehaviour::SetLocked(bool state, bool lockedInThisRoom) {
    _locked = state;
    _lockedInThisRoom = lockedInThisRoom;
    UpdateUI();
}

bool SelectEggListItemBehaviour::CanPlayerAffordThisEgg() const {
    return Game::Controller().CanAfford(_eggPrice);
}

bool SelectEggListItemBehaviour::CanBeBought() const {
    // A missing item or a star lock refuses even during the egg tutorial; the tutorial passes over
    // only the room lock and the price.
    if (!item || _locked) return false;
    if (QuestManager::newEggTutorialRunning) return true;
    // A hen that the lesson gives away is within reach of any balance, even one that a damaged save left empty.
    return !_lockedInThisRoom && (GameController::IsChickOnTheHouse() || CanPlayerAffordThisEgg());
}

void SelectEggListItemBehaviour::UpdateUI() {
    const bool anyLock = _locked || _lockedInThisRoom;
    lockedOverlay->SetActive(anyLock);
    for (const Handle<SceneObject>& part : hiddenWhileLocked) part->SetActive(!anyLock);
    unlockedAtStars->Object().SetActive(!_lockedInThisRoom);
    // When both locks are set the room lock wins: its text is shown and the stars stay hidden.
    if (_lockedInThisRoom) {
        unlockedAtText->SetText("Not available in this room");
    } else if (_locked) {
        unlockedAtStars->SetLevel(_slotIndex);
        unlockedAtText->SetText("Unlock at nest level");
    }
    buyButton->interactable = CanBeBought();

    if (!item) {
        Log::Error("item is null");
        return;
    }
    itemTitle->SetText(item->title);
    itemDescription->SetText(item->description);
    itemEggValue->SetText(item->eggValue.ToString() + " per egg");
    itemLayTime->SetText(StringFormatUtility::Number(item->layEggFreq) + " s");
    itemPrice->SetText(GameController::IsChickOnTheHouse() ? "FREE" : _eggPrice.ToString());
    ShowEgg();
}

void SelectEggListItemBehaviour::ShowEgg() {
    // Every complete redraw ends here, so the earlier egg has to go first or eggs would pile up in
    // the container.
    if (_egg) _egg->Object().Destroy();
    const Template* chickTemplate = Templates::Find(item->chickTemplate);
    if (!chickTemplate) return;
    _egg = Instantiate(*chickTemplate, itemSpriteContainer).Get<ItemSpriteBehaviour>();
    _egg->spawnSound = nullptr;
    _egg->SetEggState(true);
    _egg->SetType(*item);
}

void SelectEggListItemBehaviour::Update() {
    // The balance can change while the row is on show, so the answer is taken afresh in each
    // frame.
    buyButton->interactable = CanBeBought();
}

void SelectEggListItemBehaviour::OnPurchasePressed() {
    // A second finger may press another row before the closed dialog is gone.
    if (!CanBeBought() || Object().IsBeingDestroyed()) return;
    GameController& controller = Game::Controller();
    // The target slot is the controller's; `_slotIndex` is the row's place in the list, not a
    // nest.
    controller.OnSpawnChickItem(*item, controller.RoomIndex(), controller.slotIndex);
    if (PlayView* playView = PlayView::Instance(); playView && !Game::State().reachedRoomBrowser) {
        playView->SetNextEmptySlotTooltip();
    }
    SelectEggDialog::Hide();
}

}  // namespace henvale
