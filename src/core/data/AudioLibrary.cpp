/*
 * Finds sounds and music tracks by name in the designers' tables. The pointers handed out lead
 * into those tables, so callers do not own them. The free functions log an unknown name, while the
 * members of AudioLibrary stay silent and suit a mere test.
 */
#include "core/data/AudioLibrary.h"

#include <algorithm>

#include "core/data/DesignerTables.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

// Searches from the front, so the first of two rows with the same name wins.
template <class Row>
const Row* FindNamed(const std::vector<Row>& rows, std::string_view name) {
    const auto row = std::ranges::find(rows, name, &Row::name);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const AudioEventData* AudioLibrary::FindSound(std::string_view name) const {
    return FindNamed(sounds, name);
}

const MusicTrackData* AudioLibrary::FindMusic(std::string_view name) const {
    return FindNamed(music, name);
}

const AudioEventData* Sound(std::string_view name) {
    const AudioEventData* sound = DesignerTables::Get().audio.FindSound(name);
    if (!sound) Log::Error("sounds.json has no sound named \"{}\"", name);
    return sound;
}

const MusicTrackData* Music(std::string_view name) {
    const MusicTrackData* track = DesignerTables::Get().audio.FindMusic(name);
    if (!track) Log::Error("music.json has no track named \"{}\"", name);
    return track;
}

std::vector<const MusicTrackData*> BackgroundMusic() {
    std::vector<const MusicTrackData*> tracks;
    // Taken by reference, so that the address stored is that of the table's row.
    for (const MusicTrackData& track : DesignerTables::Get().audio.music) {
        if (track.background) tracks.push_back(&track);
    }
    return tracks;
}

}  // namespace henvale
