/*
 * Shows a pack's icon and remaining time in the left column, and opens the deals when pressed. The
 * database index picks both the icon and the offer whose time is counted. A routine started on
 * enabling refreshes the label until the object is disabled or the offer cannot be found.
 */
#include "ui/offers/StarterPackListItemBehaviour.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/controller/Game.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/offers/LeftMenu.h"

namespace henvale {

namespace {

constexpr float UPDATE_INTERVAL = 0.2f;

/// "47:59:59". A pack is on sale for more than a day, so the hours do not wrap.
std::string WithTotalHours(TimeSpan time) {
    // Hours come from the whole tick count, while minutes and seconds are what is left over: 1
    // day, 2 hours and 3 minutes gives 26:03:00.
    return fmt::format("{:02}:{:02}:{:02}", time.Ticks() / TimeSpan::TICKS_PER_HOUR, time.Minutes(), time.Seconds());
}

}  // namespace

void StarterPackListItemBehaviour::OnEnable() {
    // A second routine would overwrite the id, and OnDisable could then stop only the newer one.
    if (_updatingTime.IsRunning()) return Log::Warning("_updatingTime already true");
    _updatingTime = StartRoutine(KeepTimeUpdated());
}

void StarterPackListItemBehaviour::SetStarterPackDatabaseIndex(int index) {
    if (const PurchaseManager* store = PurchaseManager::Instance()) {
        if (const IAPProductData* pack = store->GetStarterPack(index)) {
            packIcon->sprite = pack->sprite;
        } else {
            Log::Error(
                "StarterPackListItemBehaviour ERROR PurchaseManager.instance.GetStarterPack(value). Stacktrace: no "
                "pack {}",
                index);
        }
    }
    starterPackDatabaseIndex = index;
    UpdateTimeLeft();
}

Routine StarterPackListItemBehaviour::KeepTimeUpdated() {
    while (!_updateTimeLeftError) {
        UpdateTimeLeft();
        co_await Seconds(UPDATE_INTERVAL);
    }
}

void StarterPackListItemBehaviour::UpdateTimeLeft() {
    if (_updateTimeLeftError) return;
    if (const LimitedTimeOffer* offer = Game::Controller().GetStarterPackOffer(starterPackDatabaseIndex)) {
        // An offer past its end shows 00:00:00 rather than a negative time.
        packValidTimeLeftLabel->SetText(WithTotalHours(std::max(offer->ValidTimeLeft(), TimeSpan::Zero())));
    } else {
        // Ends the routine's loop, so the missing offer is logged once and not five times a
        // second.
        _updateTimeLeftError = true;
        Log::Error("StarterPackListItemBehaviour.UpdateTimeLeft ERROR. Stacktrace: no offer {}",
                   starterPackDatabaseIndex);
    }
}

void StarterPackListItemBehaviour::OnOpenPressed() {
    if (LeftMenu::IgnoresPress("StarterPackListItemBehaviour.OnOpenPressed")) return;
    AnalyticsManager::LeftMenuItemClickedEvent(Object().name);
    LeftMenu::OpenDeals();
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->StartPackDealTutorialDependingOnPackDatabaseIndex(starterPackDatabaseIndex);
    }
}

}  // namespace henvale
