/*
 * Reads the list of pictures into a map by id and hands out entries that callers may keep by
 * pointer. A failure while reading is stored as text until Require throws it. Find adds an entry
 * for an unknown id, marked as not existing; Contains and Ids pass over such entries.
 */
#include "platform/graphics/ArtCatalogue.h"

#include <algorithm>
#include <sstream>

#include "platform/device/AssetFolder.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

constexpr std::string_view MANIFEST = "art/manifest.txt";

}  // namespace

ArtCatalogue& ArtCatalogue::Get() {
    static ArtCatalogue catalogue;
    return catalogue;
}

// Sprites may be made before main, where nothing could catch a failure, so it is kept for `Require`.
ArtCatalogue::ArtCatalogue() {
    try {
        ReadManifest();
    } catch (const StartupError& error) {
        _failure = error.what();
    }
}

void ArtCatalogue::ReadManifest() {
    const std::optional<std::string> manifest = AssetFolder::Read(MANIFEST);
    if (!manifest) throw StartupError("cannot read the asset " + AssetFolder::PathOf(MANIFEST));

    std::istringstream words(*manifest);
    for (std::string id; words >> id;) {
        ArtEntry& art = Add(id);
        // An entry is an id and six numbers: "coin 64 48 2 3 4 5" gives a size of 64 x 48 and
        // slices of 2 left, 3 top, 4 right and 5 bottom. A cut-off entry fails the stream, which
        // leaves exists false.
        words >> art.size.x >> art.size.y >> art.slices.left >> art.slices.top >> art.slices.right >> art.slices.bottom;
        art.exists = words && art.size.x > 0 && art.size.y > 0;
        if (!art.exists) {
            throw StartupError(fmt::format("the asset {} is broken at {}", AssetFolder::PathOf(MANIFEST), id));
        }
    }
}

void ArtCatalogue::Require() const {
    if (!_failure.empty()) throw StartupError(_failure);
}

ArtEntry& ArtCatalogue::Add(std::string_view id) {
    // A map never moves its nodes, so the id can view the key, and pointers to entries stay valid
    // as more are added.
    auto& [key, art] = *_entries.try_emplace(std::string(id)).first;
    art.id = key;
    return art;
}

const ArtEntry& ArtCatalogue::Find(std::string_view id) {
    const auto found = _entries.find(id);
    ArtEntry& art = found != _entries.end() ? found->second : Add(id);
    // After a failed manifest the pictures are not to blame, so they are not reported.
    if (!art.exists && _failure.empty()) art.reportMissing.Error("there is no picture with the art id \"{}\"", id);
    return art;
}

bool ArtCatalogue::Contains(std::string_view id) const {
    const auto found = _entries.find(id);
    return found != _entries.end() && found->second.exists;
}

void ArtCatalogue::SetPreloaded(const std::vector<std::string_view>& ids) {
    _preloaded.clear();
    for (const std::string_view id : ids) _preloaded.push_back(&Find(id));
    std::ranges::stable_sort(_preloaded, std::greater(), [](const ArtEntry* art) { return art->size.y; });
}

std::vector<std::string_view> ArtCatalogue::Ids() const {
    std::vector<std::string_view> ids;
    for (const auto& [id, art] : _entries) {
        if (art.exists) ids.push_back(id);
    }
    return ids;
}

}  // namespace henvale
