/*
 * Plays one video at a time and reports its outcome through the caller's callbacks. `Play` only
 * sets up the showing and hands out a way to answer; `Update` later delivers the impression, then
 * the result or the abandonment.
 */
#include "platform/services/HouseVideo.h"

#include <utility>

#include "platform/services/LocalServices.h"

namespace henvale {

void HouseVideo::SetPresenter(Presenter presenter) {
    LocalServices::Current().houseVideo._presenter = std::move(presenter);
}

void HouseVideo::Play(AdCallbacks callbacks) {
    _showing = Showing{.callbacks = std::move(callbacks)};
    if (_presenter) {
        _presenter(_showing->reply.Sender());
    } else {
        _showing->finishUnseen = _showing->reply.Sender();
    }
}

void HouseVideo::Update(double seconds) {
    if (!_showing) return;
    // The exchange empties the callback, so it runs once although this line is reached in each
    // update.
    if (const auto onImpression = std::exchange(_showing->callbacks.onImpression, nullptr)) onImpression();
    _showing->elapsed += seconds;
    if (_showing->finishUnseen && _showing->elapsed >= DURATION) _showing->finishUnseen(AdResult::FINISHED);

    const std::optional<AdResult> result = _showing->reply.Given();
    if (!result && !_showing->reply.IsAbandoned()) return;
    const AdCallbacks callbacks = std::move(_showing->callbacks);
    // Cleared before the callbacks run, so that one of them may already start the next video.
    _showing.reset();
    if (!result && callbacks.onAbandoned) callbacks.onAbandoned();
    if (callbacks.onResult) callbacks.onResult(result.value_or(AdResult::FAILED));
}

}  // namespace henvale
