/*
 * Keeps one sound save from the moment of construction and starts each case from a freshly damaged
 * copy of it. Run picks the damage by case number. TryFile puts the file in place, lets a Monkey
 * play, and compares the files on disk with what IsReadable said beforehand. The first fault ends
 * the run, with its case number in front.
 */
#include "drive/monkey/SaveFuzzer.h"

#include <climits>

#include "core/save/GameStateSerializer.h"
#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "drive/monkey/Monkey.h"
#include "drive/monkey/SaveDamage.h"
#include "platform/device/DataFolder.h"

namespace henvale {
namespace {

constexpr int INPUTS_AFTER_LOAD = 10;
constexpr float LONGEST_AWAY_HOURS = 48;
/// The file of the case that is running, which is left behind if it fails.
constexpr const char* CASE_FILE = "fuzz-case.pipwick";

// Text that does not parse becomes a default Json, and so fails the same test as valid JSON that
// is not an object.
bool IsReadable(const std::string& bytes) {
    return Json::Parse(GameStateSerializer::Decrypt(bytes)).value_or(Json()).IsObject();
}

}  // namespace

SaveFuzzer::SaveFuzzer(Driver& game, std::uint64_t seed)
    : _game(game),
      _chance(seed),
      _soundSave(Json::Parse(ToSavedJson(game.State())).value()),
      _savedAt(DateTime::UtcNow()) {}

void SaveFuzzer::Run(int caseCount) {
    const std::string text = _soundSave.Dump();
    // Of cases 1 to 4, the first damages the text before encryption, 2 and 3 the values, and 4 the
    // encrypted file.
    for (int number = 1; number <= caseCount; ++number) {
        try {
            switch (number % 4) {
                case 0: TryFile("file", DamageBytes(GameStateSerializer::Encrypt(text), _chance)); break;
                case 1: TryFile("text", GameStateSerializer::Encrypt(DamageBytes(text, _chance))); break;
                default: TryFile("values", GameStateSerializer::Encrypt(DamageValues(_soundSave, _chance).Dump()));
            }
        } catch (const DriverError& fault) {
            throw DriverError(fmt::format("case {}: {}", number, fault.what()));
        }
    }
}

void SaveFuzzer::TryFile(const char* damage, const std::string& bytes) {
    const bool readable = IsReadable(bytes);
    const std::string keptFile = fmt::format("{}.unreadable", GameController::SAVE_FILE_NAME);
    _game.device.log.Clear();
    _game.device.host.events.clear();
    // Counted from the sound save and not from the last case, so the clock may also go back
    // between cases.
    _game.device.clock.Set(_savedAt.AddHours(_chance.Range(0.0f, LONGEST_AWAY_HOURS)));
    // A kept file left by an earlier case would make a readable one fail below, so it is deleted
    // first.
    _game.Kill(0, [&] {
        DataFolder::Delete(keptFile);
        DataFolder::Write(CASE_FILE, bytes);
        DataFolder::Write(GameController::SAVE_FILE_NAME, bytes);
    });

    Monkey monkey(_game, _chance.Range(0, INT_MAX));
    monkey.Play(INPUTS_AFTER_LOAD);
    // An unreadable file leads back to the last good copy, which the case before has played already.
    if (readable) monkey.CheckPlayable();
    _game.Controller().SaveGameState();

    // A missing file counts as not kept, since an empty optional never equals `bytes`.
    if (!readable && DataFolder::Read(keptFile) != bytes) throw DriverError("the unreadable file was not kept");
    if (readable && DataFolder::Exists(keptFile)) throw DriverError("a readable file was set aside");
    if (!IsReadable(DataFolder::Read(GameController::SAVE_FILE_NAME).value_or(""))) {
        throw DriverError("the game wrote a save that cannot be read");
    }
    ++_outcomes[fmt::format("{} damaged, {}", damage, readable ? "loaded" : "set aside")];
    for (const auto& [line, count] : monkey.Findings().Errors()) _errors[line] += count;
}

}  // namespace henvale
