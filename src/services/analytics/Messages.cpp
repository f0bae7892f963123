/*
 * Passes finished events on to the analytics services. Design and Twin are the two basic steps,
 * and ResourceEvent combines a resource message with a twin. The play time comes from the game
 * state at the moment of sending.
 */
#include "services/analytics/Messages.h"

#include <cmath>

#include "core/controller/Game.h"

namespace henvale::analytics {

float PlayTime() {
    const GameState* state = Game::StateOrNull();
    // Fractions are cut off, so 125.9 seconds gives 125, and without a game state the result is 0.
    return state ? static_cast<float>(std::floor(state->statistics.lifetimePlayTime.TotalSeconds())) : 0;
}

Json::Member TotalPlayTime() {
    return {"totalPlayTime", PlayTime()};
}

void Design(std::string_view name, std::optional<float> value) {
    PlayAnalytics::Get().DesignEvent(name, value);
}

// The parameter list doesn't own its elements, so it must be turned into Json within the call and
// not be stored. An empty list gives a default Json in place of an object.
void Twin(std::string_view name, Parameters parameters) {
    const Json dictionary = parameters.size() > 0 ? Json::Object(parameters) : Json();
    AppEvents::Get().LogEvent(name, dictionary);
    EngineEvents::Get().CustomEvent(name, dictionary);
}

void EarlyTwin(std::string_view name, Parameters parameters) {
    // Before initialisation only the engine's analytics gets the event. The other copy isn't
    // queued here for later.
    if (AppEvents::Get().IsInitialized()) {
        Twin(name, parameters);
    } else {
        EngineEvents::Get().CustomEvent(name, Json::Object(parameters));
    }
}

void ResourceEvent(ResourceFlow flowType, std::string_view currency, float amount, std::string_view itemType,
                   std::string_view itemId) {
    PlayAnalytics::Get().ResourceEvent(flowType, currency, amount, itemType, itemId);
    EarlyTwin("resource_event",
              {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

}  // namespace henvale::analytics
