#pragma once

#include <string>

#include "platform/services/Analytics.h"

// The analytics services as writers of the EventJournal; nothing leaves the device. Every message has a "service"
// ("game", "appEvents", "engine" or "attribution") and a "kind", and the other fields are named as the arguments are.

namespace henvale {

class CallQueue;
class EventJournal;
class Host;

/// Kinds: "initialize", "design", "resource" and "progression" (whose parts are the array "parts").
class LocalPlayAnalytics final : public PlayAnalytics {
public:
    explicit LocalPlayAnalytics(EventJournal& journal) : _journal(journal) {}

    void Initialize() override;
    void DesignEvent(std::string_view name, std::optional<float> value) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::string_view part3, std::optional<int> score) override;

private:
    EventJournal& _journal;
};

/// Kinds: "activate" and "event".
class LocalAppEvents final : public AppEvents {
public:
    LocalAppEvents(const Host& host, CallQueue& calls, EventJournal& journal)
        : _host(host), _calls(calls), _journal(journal) {}

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogEvent(std::string_view name, const Json& parameters, std::optional<float> valueToSum) override;

private:
    const Host& _host;
    CallQueue& _calls;
    EventJournal& _journal;
    bool _initialized = false;
};

/// Kind: "event".
class LocalEngineEvents final : public EngineEvents {
public:
    explicit LocalEngineEvents(EventJournal& journal) : _journal(journal) {}

    void CustomEvent(std::string_view name, const Json& parameters) override;

private:
    EventJournal& _journal;
};

/// Kind: "start". The developer key is never written.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(const Host& host, EventJournal& journal) : _host(host), _journal(journal) {}

    void Initialize(std::string_view developerKey, std::string_view appId) override;
    void AnonymizeUser(bool anonymize) override { _anonymize = anonymize; }
    void Start() override;

private:
    const Host& _host;
    EventJournal& _journal;
    std::string _appId;
    bool _hasKey = false;
    bool _anonymize = true;
};

}  // namespace henvale
