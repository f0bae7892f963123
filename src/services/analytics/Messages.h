#pragma once

#include <optional>
#include <string_view>

#include "platform/device/Json.h"
#include "platform/services/Analytics.h"

/// The steps that the events of `AnalyticsManager` are made of. A "twin" is an event's second form, with named
/// parameters, for the app-events service and the engine's analytics.
namespace henvale::analytics {

using Parameters = std::initializer_list<Json::Member>;

/// The lifetime play time in whole seconds.
float PlayTime();
/// The same as a parameter of a twin.
Json::Member TotalPlayTime();

void Design(std::string_view name, std::optional<float> value = {});
void Twin(std::string_view name, Parameters parameters = {});
/// For events that can happen before the app-events service is up: it gets its copy only once it is.
void EarlyTwin(std::string_view name, Parameters parameters);
/// Sends the twin as well.
void ResourceEvent(ResourceFlow flowType, std::string_view currency, float amount, std::string_view itemType,
                   std::string_view itemId);

}  // namespace henvale::analytics
