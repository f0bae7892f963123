#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace henvale {

enum class AdProvider {
    MAIN,       ///< The rewarded-video network. Like MEDIATION it loads videos unasked; the rest need `Load`.
    MEDIATION,  ///< The service that picks among the networks below.
    FURTHER,
    SECOND,
    KEYED,
    CACHING,
    OFFER_WALL,
};

enum class AdResult { FAILED, SKIPPED, FINISHED };

struct AdAccount {
    std::string_view id;  ///< The game id, app id or key.
    bool testMode = false;
    bool mayUsePersonalData = false;
};

struct AdCallbacks {
    /// Called exactly once, when the video has closed or failed to open.
    std::function<void(AdResult)> onResult;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    /// The video went away without being closed. A FAILED result follows.
    std::function<void()> onAbandoned;
};

/// A source of rewarded videos. An empty placement means the network's default one. Callbacks may be left empty;
/// they come on the main thread in a later frame.
class AdNetwork {
public:
    /// `error` is empty on success.
    using Done = std::function<void(const std::string& error)>;

    static AdNetwork& Get(AdProvider provider = AdProvider::MAIN);
    virtual ~AdNetwork() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const AdAccount& account, Done done = {}) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(std::string_view placement, Done done = {}) = 0;
    virtual bool IsReady(std::string_view placement = {}) = 0;
    virtual void Show(std::string_view placement, AdCallbacks callbacks = {}) = 0;
};

}  // namespace henvale
