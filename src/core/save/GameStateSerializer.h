#pragma once

#include <memory>
#include <string>

#include "platform/device/DataFolder.h"

namespace henvale {

struct GameState;

/// Where a loaded game came from.
enum class SaveSource {
    NONE,       ///< There was no save: a new game.
    NEWEST,     ///< The save file, as it should be.
    LAST_GOOD,  ///< The save file could not be read, and has been kept aside; its last good copy was read instead.
    LOST,       ///< Neither could be read. Both have been kept aside, and the game starts anew.
};

struct LoadedGame {
    std::unique_ptr<GameState> state;
    SaveSource source = SaveSource::NONE;
};

/// The save file: the whole game state as enciphered JSON, in the app's data folder, with a copy of the last save that
/// was read back whole beside it. See docs/save-format.md.
class GameStateSerializer {
public:
    /// Stamps the game's version on the state and replaces the file in one step; then, once the file reads back as
    /// written, its last good copy. On failure it logs an error, leaves the old file whole and says why. A copy that
    /// cannot be written is logged, and does not count as a failure.
    static WriteResult SerializeGameState(GameState& state, const std::string& fileName);

    /// The saved state, repaired against the designer tables. When the file is unreadable, it is moved aside, so that a
    /// new game cannot overwrite it, and its last good copy is read in its place.
    static LoadedGame LoadGame(const std::string& fileName);
    /// The state of `LoadGame`, or null for a new game.
    static std::unique_ptr<GameState> DeserializeGameState(const std::string& fileName);

    /// Deletes the file and its last good copy, the copy first.
    static void DeleteSerializedState(const std::string& fileName);

    /// The name of the copy of the last save that was read back whole.
    static std::string LastGoodName(const std::string& fileName);

    /// Between JSON and the bytes of the file. Both give an empty result on failure.
    static std::string Encrypt(const std::string& jsonString);
    static std::string Decrypt(const std::string& encryptedContent);
};

}  // namespace henvale
