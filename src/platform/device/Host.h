#pragma once

#include <string>
#include <vector>

#include "platform/device/Json.h"

namespace henvale {

/// How the local ad networks behave.
enum class AdCondition {
    READY,
    SLOW,      ///< They take longer to start than the loader waits, and a few seconds to load each video.
    NO_VIDEO,  ///< They start, but no video is ever ready.
    FAIL,      ///< A video is ready, but fails when it is shown.
    UNSUPPORTED,
};

/// The troubles that the local services can be told to have.
struct ServiceConditions {
    AdCondition ads = AdCondition::READY;
    bool storeOpen = true;      ///< False keeps the store from becoming ready.
    bool trackersStart = true;  ///< False fails the start of the app-events and attribution services.
};

/// The system around the app: its network, its browser and its notifier.
class Host {
public:
    ServiceConditions conditions;

    virtual ~Host() = default;

    virtual bool IsOnline() const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
    /// Sees each analytics message as it is recorded.
    virtual void NoteEvent(Json&& /*message*/) {}

    /// The desktop that the program runs on.
    static Host& System();
};

/// A host that only takes note of what it is asked to do.
class SimulatedHost final : public Host {
public:
    struct Notice {
        std::string title;
        std::string text;
    };

    bool online = true;
    /// Whether there is a browser to take an address.
    bool opensUrls = true;
    std::vector<std::string> openedUrls;
    std::vector<Notice> shownNotifications;
    std::vector<Json> events;  ///< LocalAnalytics.h describes them.

    bool IsOnline() const override { return online; }
    bool OpenUrl(const std::string& url) override {
        if (!opensUrls) return false;
        openedUrls.push_back(url);
        return true;
    }
    void ShowNotification(const std::string& title, const std::string& text) override {
        shownNotifications.push_back({title, text});
    }
    void NoteEvent(Json&& message) override { events.push_back(std::move(message)); }
};

}  // namespace henvale
