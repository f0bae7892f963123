/*
 * Serves the app's host calls on a desktop by reading the system's network interfaces and starting
 * helper programs. The online answer is cached by the second. Launched programs run on their own,
 * and their process ids are kept so that a later launch can collect them.
 */
#include "platform/device/Host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <utility>

#include "platform/device/BuildSettings.h"

namespace henvale {
namespace {

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    for (const ifaddrs* each = interfaces; each && !online; each = each->ifa_next) {
        // An interface may have no address, and then `ifa_addr` is null.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        online = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                 !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return online;
}

class DesktopHost final : public Host {
public:
    /// Asked every frame at times, so the system is asked once a second at most.
    bool IsOnline() const override {
        const std::time_t now = std::time(nullptr);
        // Calls within the same second find it already noted and reuse the last answer.
        if (std::exchange(_lastAsked, now) != now) _online = HasNetwork();
        return _online;
    }

    bool OpenUrl(const std::string& url) override { return Launch({"xdg-open", url.c_str()}); }

    void ShowNotification(const std::string& title, const std::string& text) override {
        const std::string appName(BuildSettings::APP_NAME);
        // The `--` ends the options, so a title that begins with a dash is still taken as text.
        Launch({"notify-send", "--app-name", appName.c_str(), "--icon", "henvale", "--", title.c_str(), text.c_str()});
    }

private:
    /// Starts a program without a shell and without waiting for it. False if it is not installed.
    bool Launch(std::vector<const char*> arguments) {
        // waitpid gives 0 for a child that still runs; any other result drops it from the list.
        // Without this, finished children would remain as zombies.
        std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
        arguments.push_back(nullptr);
        pid_t child = 0;
        auto* const argv = const_cast<char* const*>(arguments.data());
        if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
        _children.push_back(child);
        return true;
    }

    std::vector<pid_t> _children;
    mutable std::time_t _lastAsked = 0;
    mutable bool _online = false;
};

}  // namespace

Host& Host::System() {
    static DesktopHost host;
    return host;
}

}  // namespace henvale
