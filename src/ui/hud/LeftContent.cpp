/*
 * Ties the left column's timers to its visibility: showing or hiding the panel sets the pause flag
 * on each listed timer and on a class-wide copy, which LeftMenu reads before it allows particles.
 */
#include "ui/hud/LeftContent.h"

#include "core/controller/Game.h"
#include "ui/offers/LeftMenuIAPOfferBehaviour.h"
#include "ui/offers/StarterPackListItemBehaviour.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

void LeftContent::Awake() {
    ClaimInstance();
    PauseTimers(false);
}

void LeftContent::Show(bool show) {
    SidePanel::Show(show);
    PauseTimers(!show);
}

void LeftContent::PauseTimers(bool pause) {
    for (const auto& timer : leftMenuTimers) timer->pauseTimer = pause;
    LEFT_MENU_TIMERS_ARE_PAUSED = pause;
}

void LeftContent::SetTimedGiftActive(bool active) {
    timedGiftListItem->SetActive(active);
}

void LeftContent::SetStarterPackActive(bool state, int starterPackDatabaseIndex) {
    if (auto* item = starterPackListItem->Get<StarterPackListItemBehaviour>()) {
        item->SetStarterPackDatabaseIndex(starterPackDatabaseIndex);
    }
    // Turning the pack off always goes through. Turning it on before the shop tutorial is complete
    // leaves the item as it was, though its index has been updated.
    if (!state || Game::State().shopTutorialComplete) starterPackListItem->SetActive(state);
}

void LeftContent::ShowIAPOffer() {
    if (LeftMenuIAPOfferBehaviour* offer = LeftMenuIAPOfferBehaviour::Instance()) offer->Show(true);
}

}  // namespace henvale
