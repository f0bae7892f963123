#pragma once

#include <string>
#include <vector>

namespace henvale {

/// The system around the app: its network, its browser and its notifier.
class Host {
public:
    virtual ~Host() = default;

    virtual bool IsOnline() const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;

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
    std::vector<std::string> openedUrls;
    std::vector<Notice> shownNotifications;

    bool IsOnline() const override { return online; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void ShowNotification(const std::string& title, const std::string& text) override {
        shownNotifications.push_back({title, text});
    }
};

}  // namespace henvale
