/*
 * Reads what the player hears and how money is shown. Sounds and music are keyed by name, and the
 * mission and wheel tables later look them up by those names. Currencies are keyed by enumerator.
 */
#include <algorithm>

#include "core/data/DesignerTables.h"
#include "core/data/TableFiles.h"
#include "core/data/TableReader.h"

namespace henvale::TableFiles {

void ReadSounds(TableReader& file, DesignerTables& tables) {
    file.NamedRows([&](const std::string& name, TableReader& row) {
        AudioEventData& sound = tables.audio.sounds.emplace_back();
        sound.name = name;
        sound.clips = row.Clips("clips");
        sound.pitch = row.Float("pitch", {0.1f, 4}, sound.pitch);
        sound.volume = row.Float("volume", {0, 2}, sound.volume);
        sound.randomizePitchAmt = row.Float("randomizePitchAmt", {0, 1}, sound.randomizePitchAmt);
        sound.randomizeVolumeAmt = row.Float("randomizeVolumeAmt", {0, 1}, sound.randomizeVolumeAmt);
        sound.usePrioritySFXSource = row.Bool("usePrioritySFXSource");
    });
}

void ReadMusic(TableReader& file, DesignerTables& tables) {
    file.NamedRows([&](const std::string& name, TableReader& row) {
        tables.audio.music.push_back(
            {.name = name, .clip = row.Clip("clip"), .title = row.Text("title"), .background = row.Bool("background")});
    });
    // The member pointer is the test itself: one track with `background` set is enough.
    file.Require(std::ranges::any_of(tables.audio.music, &MusicTrackData::background), "needs a background track");
}

void ReadCurrencies(TableReader& file, DesignerTables& tables) {
    // Walks the enumeration and not the file, so the order in the file does not matter and slot
    // `i` always belongs to the currency with value `i`. `CurrencyData::Of` indexes the array on
    // that basis.
    for (std::size_t i = 0; i < tables.currencies.size(); ++i) {
        file.Object(EnumName(static_cast<Currency>(i)), [&](TableReader& row) {
            tables.currencies[i] = {.title = row.Text("title"),
                                    .textSpriteAsset = std::string(row.Picture("textSpriteAsset").Id()),
                                    .screenSpaceParticle = row.Text("screenSpaceParticle")};
        });
    }
}

}  // namespace henvale::TableFiles
