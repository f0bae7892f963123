#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Log.h"
#include "platform/math/Rect.h"

namespace henvale {

/// What is known of a picture without loading it.
struct ArtEntry {
    std::string_view id;
    Vec2 size;
    Insets slices;
    bool exists = false;
    LogOnce reportMissing;
};

/// The manifest that the build writes beside the baked pictures. It is read once and lasts as long as the process.
class ArtCatalogue {
public:
    static ArtCatalogue& Get();

    /// Throws StartupError if the manifest could not be read.
    void Require() const;

    /// An unknown id gets an entry too, and one error in each run.
    const ArtEntry& Find(std::string_view id);
    bool Contains(std::string_view id) const;
    std::vector<std::string_view> Ids() const;

    /// Names the pictures that renderers should load before they are first drawn.
    void SetPreloaded(const std::vector<std::string_view>& ids);
    /// The tallest first, which are the slowest to load and pack best in that order.
    const std::vector<const ArtEntry*>& Preloaded() const { return _preloaded; }

private:
    ArtCatalogue();
    ArtEntry& Add(std::string_view id);
    void ReadManifest();

    std::map<std::string, ArtEntry, std::less<>> _entries;
    std::vector<const ArtEntry*> _preloaded;
    std::string _failure;
};

}  // namespace henvale
