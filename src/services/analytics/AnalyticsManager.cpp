/*
 * Keeps the manager's object across scene changes and strips three punctuation characters from
 * event text.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

void AnalyticsManager::Awake() {
    Object().KeepAcrossScenes();
}

std::string AnalyticsManager::CleanStringForAnalytics(Name text) {
    std::string clean(text);
    // Works on a copy, so "Hen's eggs, x=2" becomes "Hens eggs x2"; spaces and colons stay.
    std::erase_if(clean, [](char c) { return c == '\'' || c == ',' || c == '='; });
    return clean;
}

}  // namespace henvale
