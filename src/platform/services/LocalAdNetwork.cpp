/*
 * Simulates an ad network on top of the shared call queue and the one house video. Connecting is
 * retried through the queue until the host's conditions allow it. After that a placement is ready
 * once its load time has passed, and showing it hands the callbacks to the video.
 */
#include "platform/services/LocalAdNetwork.h"

#include "platform/device/Host.h"
#include "platform/services/CallQueue.h"
#include "platform/services/HouseVideo.h"

namespace henvale {
namespace {

constexpr double RETRY_SECONDS = 0.25;

void Tell(const AdNetwork::Done& done, const std::string& error) {
    if (done) done(error);
}

}  // namespace

bool LocalAdNetwork::IsSupported() const {
    return _host.conditions.ads != AdCondition::UNSUPPORTED;
}

void LocalAdNetwork::Initialize(const AdAccount& account, Done done) {
    if (account.id.empty()) {
        _calls.Post([done] { Tell(done, "the account id is empty"); });
    } else {
        _calls.Post([this, since = _calls.Now(), done] { KeepConnecting(since, done); });
    }
}

void LocalAdNetwork::Load(std::string_view placement, Done done) {
    // `emplace` leaves an earlier start in place, so loading a placement again doesn't restart its
    // wait.
    _loadStarts.emplace(placement, _calls.Now());
    // The obstacle is looked up when the call falls due, so going offline during a slow load is
    // reported.
    _calls.Post([this, done] { Tell(done, Obstacle()); }, LoadSeconds());
}

bool LocalAdNetwork::IsReady(std::string_view placement) {
    if (!Obstacle().empty() || _video.IsPlaying()) return false;
    auto load = _loadStarts.find(placement);
    if (load == _loadStarts.end()) {
        if (!_loadsUnasked) return false;
        load = _loadStarts.emplace(placement, _calls.Now()).first;
    }
    // When slow, a load begun at 10 seconds is ready at 14; otherwise it is ready at once.
    return _calls.Now() >= load->second + LoadSeconds();
}

void LocalAdNetwork::Show(std::string_view placement, AdCallbacks callbacks) {
    // Under FAIL a placement still reports ready, and only the showing fails.
    if (IsReady(placement) && _host.conditions.ads != AdCondition::FAIL) {
        // A shown video is used up: the placement needs a new load, or with `_loadsUnasked` the
        // next `IsReady` begins one.
        _loadStarts.erase(std::string(placement));
        _video.Play(std::move(callbacks));
    } else if (callbacks.onResult) {
        _calls.Post([onResult = std::move(callbacks.onResult)] { onResult(AdResult::FAILED); });
    }
}

void LocalAdNetwork::KeepConnecting(double since, const Done& done) {
    const bool dawdling = _host.conditions.ads == AdCondition::SLOW && _calls.Now() < since + SLOW_START_SECONDS;
    if (dawdling || !IsSupported() || !_host.IsOnline()) {
        // `since` is passed on unchanged, so the slow start is measured from the first attempt and
        // not from each retry.
        _calls.Post([this, since, done] { KeepConnecting(since, done); }, RETRY_SECONDS);
        return;
    }
    _initialized = true;
    Tell(done, "");
}

std::string LocalAdNetwork::Obstacle() const {
    if (!IsInitialized()) return "not initialised";
    if (!_host.IsOnline()) return "offline";
    return _host.conditions.ads == AdCondition::NO_VIDEO ? "no video" : "";
}

double LocalAdNetwork::LoadSeconds() const {
    return _host.conditions.ads == AdCondition::SLOW ? SLOW_LOAD_SECONDS : 0;
}

}  // namespace henvale
