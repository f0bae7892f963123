#pragma once

#include "platform/device/DateTime.h"

namespace henvale {

struct IAPProductData;

/// The window in which one starter pack is on sale.
struct LimitedTimeOffer {
    bool offerStarted = false;
    bool offerEnded = false;
    /// The pack's index in `starterPacks`.
    int databaseIndex = 0;
    bool initialized = false;
    /// Local time.
    DateTime offerStartTime;
    TimeSpan offerValidDuration;

    LimitedTimeOffer() = default;
    LimitedTimeOffer(const IAPProductData& p, float offerValidDurationHours) { Initialize(p, offerValidDurationHours); }

    void Initialize(const IAPProductData& p, float offerValidDurationHours);
    void ForceSetInitialized() { initialized = true; }
    /// The pack on offer; null when the catalogue has none at that index.
    const IAPProductData* product() const;

    /// Starting and ending also show and hide the pack's icon on the play screen.
    void StartOffer();
    void EndOffer();
    /// Ends the offer once its time is up.
    void ProcessOffer();

    /// Negative between running out and being processed.
    TimeSpan ValidTimeLeft() const;
    bool IsOfferCurrentlyRunning() const { return offerStarted && !offerEnded; }
    bool HasOfferExpired() const { return offerStarted && offerEnded; }
};

}  // namespace henvale
