/*
 * Lists the available chick types and scrolls to the best one that the player can take now.
 * OnOpened rebuilds the rows first, because UpdateList finds the row that the scrolling needs.
 * Closing has the quest manager check its delayed quest, and two tutorials block the back button.
 */
#include "ui/dialogs/SelectEggDialog.h"

#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/data/ChickData.h"
#include "core/records/ItemSlot.h"
#include "platform/controls/Button.h"
#include "platform/controls/LineLayout.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/dialogs/SelectEggListItemBehaviour.h"
#include "ui/format/Utility.h"

namespace henvale {

void SelectEggDialog::OnOpened() {
    DialogView::OnOpened();
    UpdateList();
    if (!bestEggRectTransform) {
        Log::Error("SelectEggDialog.OnOpened: bestEggRectTransform null.");
        return;
    }
    const LineLayoutSettings& list = layoutGroup->settings;
    // With padding of 10 above and 20 below and a spacing of 5, the margin is 40.
    const float margin = list.padding.top + list.padding.bottom + 2 * list.spacing;
    Utility::SnapTo(*bestEggRectTransform, *scrollRect, margin);
}

void SelectEggDialog::UpdateList() {
    for (const Handle<SelectEggListItemBehaviour>& row : eggItems) row->Object().DestroyImmediate();
    eggItems.clear();
    bestEggIndex = 0;

    GameController& controller = Game::Controller();
    const int starLevel = controller.GetcurrentSlot().starLevel;
    for (const ChickData& type : controller.GetAvailableChicks()) {
        // The row count before adding is the type's position in the list, which also serves as the
        // star level it requires.
        const int index = Count(eggItems);
        auto& row = *Instantiate(rowTemplate, listItemContainer).Get<SelectEggListItemBehaviour>();
        row.Object().name = fmt::format("EggRow{}", index);
        // The row needs its item before it can be asked below whether the player can afford it.
        row.SetItem(&type, index);

        // At star level 2, rows 0 to 2 are open and row 3 is locked.
        const bool locked = starLevel < index;
        const bool lockedInThisRoom = controller.RoomIndex() < type.lockedUntilRoomIndexAtLeast;
        const bool withinReach = GameController::IsChickOnTheHouse() || row.CanPlayerAffordThisEgg();
        // Later rows overwrite earlier ones, so the last one within reach wins. If none qualifies,
        // the first row stays chosen.
        if (!locked && !lockedInThisRoom && withinReach) bestEggIndex = index;
        row.SetLocked(locked, lockedInThisRoom);
        eggItems.emplace_back(row);
    }

    // Catches an empty list, where even the default index 0 has no row.
    if (!IsValidIndex(eggItems, bestEggIndex)) return;
    SelectEggListItemBehaviour& best = *eggItems[bestEggIndex];
    // Only the chosen row's button gets the tag. Earlier tagged rows were destroyed above, so a
    // rebuild leaves no second one in this list.
    best.buyButton->Object().tag = "TutorialNewEggBuyButton";
    bestEggRectTransform = best.Object();
}

void SelectEggDialog::OnBackPressed() {
    if (QuestManager::startTutorialRunning || QuestManager::upgradeNestTutorialRunning) {
        Log::Warning("SelectEggDialog.OnBackPressed skipped due to tutorial");
        return;
    }
    DialogView::OnBackPressed();
}

void SelectEggDialog::OnClosed() {
    if (QuestManager* quests = QuestManager::Instance()) quests->CheckSpecialEggDelayedQuestStatus();
    DialogView::OnClosed();
}

}  // namespace henvale
