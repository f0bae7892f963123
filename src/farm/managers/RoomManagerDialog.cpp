/*
 * Draws the dialog from the current room's `roomManagerIndex` and sells the room its next manager.
 * That index is the row of the hired manager, so one more is both the next row and the number of
 * stars. `HireManagerOnClick` pays and advances the index through `HireNextManager`, covers the
 * dialog with the celebration, and redraws everything from the new index. The cover goes away
 * through `EndCelebration`, called by a timer or directly.
 */
#include "farm/managers/RoomManagerDialog.h"

#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/data/ItemDatabase.h"
#include "core/data/Rows.h"
#include "core/records/Room.h"
#include "farm/managers/RoomManagerSlotBehaviour.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/widgets/StarViewBehaviour.h"

namespace henvale {

namespace {

/// Null once the room has hired them all.
const RoomManagerData* NextManager(const Room& room) {
    return RowAt(Game::Items().roomManagers, room.roomManagerIndex + 1);
}

MoneyValue NextManagerPrice(const Room& room) {
    return GameEconomy::CalculateRoomManagerPrice(room.roomIndex, room.roomManagerIndex + 1);
}

}  // namespace

void RoomManagerDialog::OnOpened() {
    DialogView::OnOpened();
    UpdateUI();
}

void RoomManagerDialog::UpdateUI() {
    const Room& room = Game::Controller().GetCurrentRoom();
    starView->SetLevel(room.roomManagerIndex + 1);

    const RoomManagerData* next = NextManager(room);
    // `next` is tested first, so no price is asked for beyond the last manager.
    const bool forHire = next && Game::Controller().CanAfford(NextManagerPrice(room));
    hireButton->Object().SetActive(next != nullptr);
    // A manager who is too dear keeps his button and price on view, but the button cannot be
    // pressed.
    hireButton->interactable = forHire;
    if (next) hireButtonLabel->SetText(NextManagerPrice(room).ToString());
    managerForHirePanel->SetActive(forHire);

    const RoomManagerData* hired = RowAt(Game::Items().roomManagers, room.roomManagerIndex);
    // The next manager is shown when he can be paid, and also when nobody is hired yet. Otherwise
    // the hired one stays in view. Null is left only if neither row exists.
    const RoomManagerData* shown = forHire || !hired ? next : hired;
    if (!shown) {
        Log::Error("RoomManagerDialog.UpdateUI ERROR. Stacktrace: no manager {}", room.roomManagerIndex);
        return;
    }
    managerDescription->SetText(fmt::format("TAP RATE :  {}/s\nTAP POWER: {}x", shown->tapFrequency,
                                            StringFormatUtility::Number(shown->tapPowerFactor)));
    currentManagerIcon->sprite = shown->managerSprite;
    hireManagerText->SetText(next ? "HIRE " + next->title : shown->title);
}

void RoomManagerDialog::HireManagerOnClick() {
    Room& room = Game::Controller().GetCurrentRoom();
    if (NextManager(room) && HireNextManager(room)) {
        // The index has already moved on, so this row is the new manager's.
        Celebrate(*RowAt(Game::Items().roomManagers, room.roomManagerIndex));
    }
    UpdateUI();
}

void RoomManagerDialog::Celebrate(const RoomManagerData& hired) {
    if (!hiredPanel) return;
    hiredManagerIcon->sprite = hired.managerSprite;
    hiredManagerText->SetText(hired.title + " is on the job!");
    hiredPanel->SetActive(true);
    PlaySound(hiredSound);
    // The next offer waits underneath until the new manager has had his moment.
    StopRoutine(_celebration);
    // Any timer of an earlier hire has been stopped by now; left running, it would close this
    // panel too soon.
    _celebration = After(hiredSeconds, [this] { EndCelebration(); });
}

void RoomManagerDialog::EndCelebration() {
    // When the panel is closed early, the timer must go too, or it would fire later for nothing.
    StopRoutine(_celebration);
    if (hiredPanel) hiredPanel->SetActive(false);
}

bool RoomManagerDialog::HireNextManager(Room& room) {
    const MoneyValue price = NextManagerPrice(room);
    // Asked again at the moment of purchase, because the button only reflects the balance at the
    // last redraw.
    if (!Game::Controller().CanAfford(price)) {
        Log::Error("RoomManagerDialog.HireManagerOnClick: ");
        return false;
    }
    Game::Controller().RemoveMoney(price);
    // The price above belongs to the old index, and the event below names the new one: going from
    // 0 to 1 charges for row 1 and logs `RoomManager1`.
    ++room.roomManagerIndex;
    AnalyticsManager::LogUseHardCurrencyEvent(price.amount, "Buy", fmt::format("RoomManager{}", room.roomManagerIndex));
    EffectController::Instance()->BuyEffect();
    // The slot behind the dialog does not redraw itself after a hire, so it is told here if it
    // exists.
    if (auto* slot = RoomManagerSlotBehaviour::Instance()) slot->UpdateRoomManagerSlotStatus(&room);
    return true;
}

}  // namespace henvale
