#pragma once

#include <map>
#include <optional>

#include "platform/services/AdNetwork.h"

namespace henvale {

class CallQueue;
class Host;
class HouseVideo;

/// Shows the house video. It behaves as the host's AdCondition says, and like a remote network it neither starts up
/// nor has videos while the device is offline.
class LocalAdNetwork final : public AdNetwork {
public:
    static constexpr double SLOW_START_SECONDS = 12;
    static constexpr double SLOW_LOAD_SECONDS = 4;

    LocalAdNetwork(const Host& host, CallQueue& calls, HouseVideo& video, bool loadsUnasked)
        : _host(host), _calls(calls), _video(video), _loadsUnasked(loadsUnasked) {}

    bool IsSupported() const override;
    void Initialize(const AdAccount& account, Done done) override;
    bool IsInitialized() const override { return _initialized && IsSupported(); }
    void Load(std::string_view placement, Done done) override;
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, AdCallbacks callbacks) override;

private:
    void KeepConnecting(double since, const Done& done);
    /// Why there is no video to be had; empty if there is one.
    std::string Obstacle() const;
    double LoadSeconds() const;

    const Host& _host;
    CallQueue& _calls;
    HouseVideo& _video;
    bool _loadsUnasked;
    bool _initialized = false;
    std::map<std::string, double, std::less<>> _loadStarts;  ///< By placement.
};

}  // namespace henvale
