/*
 * Keeps a starter pack's sale window by comparing the clock with the start time whenever it is
 * asked. No timer runs here, so an offer whose time is up stays running until ProcessOffer is
 * called.
 */
#include "core/store/LimitedTimeOffer.h"

#include "core/data/Rows.h"
#include "core/store/IAPProductDatabase.h"
#include "farm/play/PlayView.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

void LimitedTimeOffer::Initialize(const IAPProductData& p, float offerValidDurationHours) {
    offerValidDuration = TimeSpan::FromHours(offerValidDurationHours);
    databaseIndex = p.databaseIndex;
    initialized = true;
}

const IAPProductData* LimitedTimeOffer::product() const {
    return RowAt(IAPProductDatabase::Get().starterPacks, databaseIndex);
}

void LimitedTimeOffer::StartOffer() {
    // Both flags are set, so starting again after an end reopens the offer with its full duration.
    offerStarted = true;
    offerEnded = false;
    offerStartTime = DateTime::Now();
    if (PlayView* play = PlayView::Instance()) play->SetStarterPackActive(true, databaseIndex);
}

void LimitedTimeOffer::EndOffer() {
    // The started flag stays set, since an offer counts as expired only when it has both started
    // and ended.
    offerEnded = true;
    if (PlayView* play = PlayView::Instance()) play->SetStarterPackActive(false, databaseIndex);
    if (ShopDialog::IsOpen()) ShopDialog::Instance()->UpdateDealsList();
}

void LimitedTimeOffer::ProcessOffer() {
    if (IsOfferCurrentlyRunning() && ValidTimeLeft() <= TimeSpan::Zero()) EndOffer();
}

TimeSpan LimitedTimeOffer::ValidTimeLeft() const {
    if (offerEnded) return TimeSpan::Zero();
    // Before the start the full duration is left. A 24-hour offer started 25 hours ago gives minus
    // one hour, which ProcessOffer takes as its cue to end it.
    return offerStarted ? offerValidDuration - (DateTime::Now() - offerStartTime) : offerValidDuration;
}

}  // namespace henvale
