#pragma once

#include <functional>
#include <optional>

#include "platform/services/AdNetwork.h"
#include "platform/services/Reply.h"

namespace henvale {

/// The one video that all local ad networks show, over the running game.
class HouseVideo {
public:
    static constexpr double DURATION = 5;
    static constexpr double SKIPPABLE_AFTER = 2.5;

    /// Puts the video on screen, and keeps `finish` until it calls it with FINISHED or SKIPPED.
    using Presenter = std::function<void(std::function<void(AdResult)> finish)>;
    /// Holds for this run. Without a presenter the video plays to its end unseen.
    static void SetPresenter(Presenter presenter);

    bool IsPlaying() const { return _showing.has_value(); }
    void Play(AdCallbacks callbacks);
    void Update(double seconds);

private:
    struct Showing {
        AdCallbacks callbacks;
        Reply<AdResult> reply;
        std::function<void(AdResult)> finishUnseen;
        double elapsed = 0;
    };

    Presenter _presenter;
    std::optional<Showing> _showing;
};

}  // namespace henvale
