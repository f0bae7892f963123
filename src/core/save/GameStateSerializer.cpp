#include "core/save/GameStateSerializer.h"

#include "core/data/DesignerTables.h"
#include "core/records/GameState.h"
#include "core/save/Rijndael.h"
#include "core/save/SaveRepair.h"
#include "core/save/SavedFields.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

std::string NameOrDefault(const std::string& fileName, const char* caller) {
    if (!fileName.empty()) return fileName;
    Log::Error("{}() No filename specified!", caller);
    return "undefined";
}

}  // namespace

bool GameStateSerializer::SerializeGameState(GameState& state, const std::string& fileName) {
    const std::string name = NameOrDefault(fileName, "SerializeGameState");
    state.gameVersion = BuildSettings::VERSION;
    const std::string json = ToSavedJson(state);
    const std::string bytes = Encrypt(json);
    if (bytes.empty() || !DataFolder::Write(name, bytes)) {
        Log::Error("ERROR GameStateSerializer: the game could not be saved at {}", DataFolder::PathOf(name));
        return false;
    }
    Log::Info("saved GameState at: {}", DataFolder::PathOf(name));
    Log::Info("{}", json);
    return true;
}

std::unique_ptr<GameState> GameStateSerializer::DeserializeGameState(const std::string& fileName) {
    const std::string name = NameOrDefault(fileName, "DeserializeGameState");
    if (!DataFolder::Exists(name)) {
        Log::Info("no save file found at {}", DataFolder::PathOf(name));
        return nullptr;
    }
    const std::string json = Decrypt(DataFolder::Read(name).value_or(""));
    Log::Info("loading GameState at: {}", DataFolder::PathOf(name));
    Log::Info("{}", json);

    auto state = std::make_unique<GameState>();
    if (!FromSavedJson(json, *state)) {
        if (const auto keptAs = DataFolder::MoveAside(name)) {
            Log::Error("ERROR GameStateSerializer: the save file is unreadable. It has been kept as {}", *keptAs);
        }
        return nullptr;
    }
    RepairGameState(*state, ItemDatabase::Get(), IAPProductDatabase::Get());
    return state;
}

void GameStateSerializer::DeleteSerializedState(const std::string& fileName) {
    DataFolder::Delete(NameOrDefault(fileName, "DeleteSerializedState"));
}

std::string GameStateSerializer::Encrypt(const std::string& jsonString) {
    return Rijndael::Encrypt(jsonString, BuildSettings::JSON_ENCRYPTION_KEY).value_or("");
}

std::string GameStateSerializer::Decrypt(const std::string& encryptedContent) {
    return Rijndael::Decrypt(encryptedContent, BuildSettings::JSON_ENCRYPTION_KEY);
}

}  // namespace henvale
