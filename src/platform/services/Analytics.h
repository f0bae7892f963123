#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/device/Json.h"

namespace henvale {

enum class ResourceFlow { SOURCE = 1, SINK = 2 };
enum class ProgressionStatus { START = 1, COMPLETE = 2, FAIL = 3 };

/// The service that records how the game is played.
class PlayAnalytics {
public:
    static PlayAnalytics& Get();
    virtual ~PlayAnalytics() = default;

    virtual void Initialize() = 0;
    /// `name` is made of colon-separated parts.
    virtual void DesignEvent(std::string_view name, std::optional<float> value = {}) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    /// Empty parts are left out.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2 = {},
                                  std::string_view part3 = {}, std::optional<int> score = {}) = 0;
};

/// The social network's app-events service.
class AppEvents {
public:
    static AppEvents& Get();
    virtual ~AppEvents() = default;

    /// Calls `done` in a later frame, whether or not it succeeded.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// `parameters` is an object, or null for none.
    virtual void LogEvent(std::string_view name, const Json& parameters = {}, std::optional<float> valueToSum = {}) = 0;
};

/// The engine's custom-event analytics.
class EngineEvents {
public:
    static EngineEvents& Get();
    virtual ~EngineEvents() = default;

    /// `parameters` is an object, or null for none.
    virtual void CustomEvent(std::string_view name, const Json& parameters = {}) = 0;
};

/// The install-attribution service.
class Attribution {
public:
    static Attribution& Get();
    virtual ~Attribution() = default;

    virtual void Initialize(std::string_view developerKey, std::string_view appId) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    /// Throws std::runtime_error if the service cannot start.
    virtual void Start() = 0;
};

}  // namespace henvale
