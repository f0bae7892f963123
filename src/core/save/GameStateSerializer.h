#pragma once

#include <memory>
#include <string>

namespace henvale {

struct GameState;

/// The save file: the whole game state as enciphered JSON, in the app's data folder. See docs/save-format.md.
class GameStateSerializer {
public:
    /// Stamps the game's version on the state and replaces the file in one step.
    /// On failure it logs an error, leaves the old file whole and returns false.
    static bool SerializeGameState(GameState& state, const std::string& fileName);

    /// The saved state, repaired against the designer tables. Null when there is no file, or when it is unreadable:
    /// such a file is first moved aside, so that a new game cannot overwrite it.
    static std::unique_ptr<GameState> DeserializeGameState(const std::string& fileName);

    static void DeleteSerializedState(const std::string& fileName);

    /// Between JSON and the bytes of the file. Both give an empty result on failure.
    static std::string Encrypt(const std::string& jsonString);
    static std::string Decrypt(const std::string& encryptedContent);
};

}  // namespace henvale
