/*
 * Turns the calls of four analytics interfaces into JSON messages and records them in the shared
 * journal. Each message is built by one helper that sets the service and the kind and then adds
 * the fields that have a value. App events and attribution also ask the host whether trackers
 * start: the first then stays uninitialised, the second throws.
 */
#include "platform/services/LocalAnalytics.h"

#include <stdexcept>

#include "platform/device/Host.h"
#include "platform/services/CallQueue.h"
#include "platform/services/EventJournal.h"

namespace henvale {
namespace {

/// Leaves out the fields that are null.
Json Message(const char* service, const char* kind, std::initializer_list<Json::Member> fields = {}) {
    Json message = Json::Object({{"service", service}, {"kind", kind}});
    for (const Json::Member& field : fields) {
        if (!field.value.IsNull()) message.Set(field.key, field.value);
    }
    return message;
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    // An empty optional becomes a null that `Message` drops, so a design event without a value has
    // only its name besides the service and the kind.
    return value ? Json(*value) : Json();
}

}  // namespace

void LocalPlayAnalytics::Initialize() {
    _journal.Record(Message("game", "initialize"));
}

void LocalPlayAnalytics::DesignEvent(std::string_view name, std::optional<float> value) {
    _journal.Record(Message("game", "design", {{"name", name}, {"value", OrNull(value)}}));
}

void LocalPlayAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                       std::string_view itemType, std::string_view itemId) {
    // The flow is written as its enum number, so reordering the enum would change what recorded
    // lines mean.
    _journal.Record(Message("game", "resource",
                            {{"flow", static_cast<int>(flow)},
                             {"currency", currency},
                             {"amount", amount},
                             {"itemType", itemType},
                             {"itemId", itemId}}));
}

void LocalPlayAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                          std::string_view part3, std::optional<int> score) {
    Json parts = Json::Array();
    for (const std::string_view part : {part1, part2, part3}) {
        // Empty parts are skipped without a gap: "farm", "" and "3" give ["farm", "3"], so an
        // index in the array doesn't tell which argument it came from.
        if (!part.empty()) parts.Push(part);
    }
    _journal.Record(Message("game", "progression",
                            {{"status", static_cast<int>(status)}, {"parts", parts}, {"score", OrNull(score)}}));
}

void LocalAppEvents::Initialize(std::function<void()> done) {
    // The outcome is decided when the queue runs the call, so `IsInitialized` can't turn true
    // before a later update.
    _calls.Post([this, done = std::move(done)] {
        _initialized = _host.conditions.trackersStart;
        // Runs even if the trackers didn't start; the caller learns the outcome from
        // `IsInitialized`.
        if (done) done();
    });
}

void LocalAppEvents::ActivateApp() {
    _journal.Record(Message("appEvents", "activate"));
}

void LocalAppEvents::LogEvent(std::string_view name, const Json& parameters, std::optional<float> valueToSum) {
    _journal.Record(Message("appEvents", "event",
                            {{"name", name}, {"parameters", parameters}, {"valueToSum", OrNull(valueToSum)}}));
}

void LocalEngineEvents::CustomEvent(std::string_view name, const Json& parameters) {
    _journal.Record(Message("engine", "event", {{"name", name}, {"parameters", parameters}}));
}

void LocalAttribution::Initialize(std::string_view developerKey, std::string_view appId) {
    // Only the presence of the key is kept, which is all that `Start` checks.
    _hasKey = !developerKey.empty();
    _appId = appId;
}

void LocalAttribution::Start() {
    // `Initialize` must have come first with a key that isn't empty. Both failures are thrown
    // before anything is recorded.
    if (!_hasKey) throw std::runtime_error("the attribution service has no developer key");
    if (!_host.conditions.trackersStart) throw std::runtime_error("the attribution service failed to start");
    // Takes the anonymize setting as it is now, so a later `AnonymizeUser` doesn't change this
    // message.
    _journal.Record(Message("attribution", "start", {{"appId", _appId}, {"anonymize", _anonymize}}));
}

}  // namespace henvale
