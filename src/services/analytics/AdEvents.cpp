/*
 * Reports the course of an ad, from the loading dialog through start, finish, skip and result. The
 * details go into the colon-separated name of a design event first, and then mostly into the named
 * parameters of a twin. The methods share no state and don't call one another, so events go out in
 * the order in which callers report them.
 */
#include <fmt/format.h>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Messages.h"

namespace henvale {

using namespace analytics;

void AnalyticsManager::LogStartedWatchingAd(Name adId) {
    Design(fmt::format("Ads:AdStarted:{}", adId));
    Twin("started_watching_ad", {{"adId", adId}});
}

void AnalyticsManager::LogFinishedWatchingAd(Name adId) {
    Design(fmt::format("Ads:AdFinished:{}", adId));
    Twin("finished_watching_ad", {{"adId", adId}});
}

void AnalyticsManager::LogAdResult(bool failed, bool userSkipped, Name placementId) {
    const char* result = failed ? "Failed" : "Finished";
    // A skip by the user overrides the outcome picked above: with failed and userSkipped both
    // true, the result is UserSkipped and not Failed.
    if (userSkipped) result = "UserSkipped";
    Design(fmt::format("Ads:Results:{}:{}", result, placementId));
    // The placement travels under the key adId, the same key that the started and finished twins
    // use.
    Twin("ad_result", {{"adId", placementId}, {"result", result}});
}

void AnalyticsManager::LogNormalAdSkipEvent(Name placementId, bool userOnline) {
    Design(fmt::format("Ads:Skipped:NormalSkip:{}:{}", userOnline ? "UserOnline" : "UserOffline", placementId));
    Twin("normal_ad_skip", {{"userOnline", userOnline}, {"adId", placementId}});
}

void AnalyticsManager::LogFreeAdSkip(bool beforeLoadDialog) {
    Design(beforeLoadDialog ? "Ads:Skipped:FreeAdSkip:BeforeLoadDialog" : "Ads:Skipped:FreeAdSkip:AfterLoadDialog");
    Twin("free_ad_skip", {{"BeforeLoadDialog", beforeLoadDialog}});
}

void AnalyticsManager::LogAdLoadDialogSkipped(bool adsSupported) {
    const char* reason = adsSupported ? "AdsNotInitializedAndNotOnline" : "AdsNotSupported";
    Design(fmt::format("Ads:LoadDialog:Skipped:{}", reason));
    Twin("ad_load_dialog_skipped", {{"reason", reason}});
}

void AnalyticsManager::LogAdLoadDialogTimedOut(bool isInitialized, bool userOnline) {
    // With isInitialized false and userOnline true, the name ends in
    // TimedOut:NotInitialized:Online, while the twin keeps both flags as booleans.
    Design(fmt::format("Ads:LoadDialog:TimedOut:{}:{}", isInitialized ? "Initialized" : "NotInitialized",
                       userOnline ? "Online" : "Offline"));
    Twin("ad_load_dialog_timed_out", {{"initialized", isInitialized}, {"online", userOnline}});
}

void AnalyticsManager::LogAdStartedAfterLoadingDialog() {
    Design("Ads:LoadDialog:StartedAdAfterWaiting");
    Twin("started_ad_after_load_dialog");
}

}  // namespace henvale
