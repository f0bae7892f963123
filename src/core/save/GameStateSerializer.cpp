#include "core/save/GameStateSerializer.h"

#include "core/data/DesignerTables.h"
#include "core/records/GameState.h"
#include "core/save/Rijndael.h"
#include "core/save/SaveRepair.h"
#include "core/save/SavedFields.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Cipher.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr const char* LAST_GOOD_SUFFIX = ".good";
/// Beyond the room for the next save, which may be larger than the last one.
constexpr std::int64_t SPARE_ROOM = std::int64_t{16} * 1024;

std::string NameOrDefault(const std::string& fileName, const char* caller) {
    if (!fileName.empty()) return fileName;
    Log::Error("{}() No filename specified!", caller);
    return "undefined";
}

/// The file and its copy are each written whole beside the old one before it is replaced, so other writers leave
/// room for both.
void KeepRoomForSaves(std::size_t saveBytes) {
    DataFolder::KeepFree(2 * static_cast<std::int64_t>(saveBytes + Cipher::DIGEST_SIZE) + SPARE_ROOM);
}

/// The last good copy is the very bytes of the save, followed by their digest.
std::string Sealed(const std::string& bytes) {
    return bytes + Cipher::Digest(bytes);
}

/// The bytes of the save in a copy, or nothing if the copy has been damaged since it was written.
std::optional<std::string> Unsealed(const std::string& copy) {
    if (copy.size() < Cipher::DIGEST_SIZE) return std::nullopt;
    std::string bytes = copy.substr(0, copy.size() - Cipher::DIGEST_SIZE);
    if (Cipher::Digest(bytes) != copy.substr(bytes.size())) return std::nullopt;
    return bytes;
}

/// The state in a save's bytes, or null if they cannot be deciphered (a length that is not whole blocks, or wrong
/// padding), do not hold a JSON object, or make reading or repairing it fail.
std::unique_ptr<GameState> Parse(const std::string& bytes, const std::string& name) {
    const std::string json = GameStateSerializer::Decrypt(bytes);
    Log::Info("loading GameState at: {}", DataFolder::PathOf(name));
    Log::Info("{}", json);
    auto state = std::make_unique<GameState>();
    try {
        if (!FromSavedJson(json, *state)) return nullptr;
        RepairGameState(*state, ItemDatabase::Get(), IAPProductDatabase::Get());
    } catch (const std::exception& failure) {
        Log::Error("ERROR GameStateSerializer: {} cannot be read: {}", DataFolder::PathOf(name), failure.what());
        return nullptr;
    }
    return state;
}

void KeepAside(const std::string& name, const char* what) {
    if (const auto keptAs = DataFolder::MoveAside(name)) {
        Log::Error("ERROR GameStateSerializer: {} is unreadable. It has been kept as {}", what, *keptAs);
    }
}

}  // namespace

WriteResult GameStateSerializer::SerializeGameState(GameState& state, const std::string& fileName) {
    const std::string name = NameOrDefault(fileName, "SerializeGameState");
    state.gameVersion = BuildSettings::VERSION;
    const std::string json = ToSavedJson(state);
    const std::string bytes = Encrypt(json);
    KeepRoomForSaves(bytes.size());
    // The cipher fails on no input that the game makes; nothing then reaches the folder.
    const WriteResult written =
        bytes.empty() ? WriteResult{WriteFailure::NOT_WRITABLE} : DataFolder::Write(name, bytes);
    if (!written) {
        Log::Error("ERROR GameStateSerializer: the game could not be saved at {}", DataFolder::PathOf(name));
        return written;
    }
    Log::Info("saved GameState at: {}", DataFolder::PathOf(name));
    Log::Info("{}", json);
    // Only a save that is known to be whole is copied, so that a kill at any moment leaves one of the two readable.
    if (DataFolder::Read(name) != bytes || !DataFolder::Write(LastGoodName(name), Sealed(bytes))) {
        Log::Error("ERROR GameStateSerializer: the last good copy could not be kept at {}",
                   DataFolder::PathOf(LastGoodName(name)));
    }
    return written;
}

LoadedGame GameStateSerializer::LoadGame(const std::string& fileName) {
    const std::string name = NameOrDefault(fileName, "DeserializeGameState");
    const std::string goodName = LastGoodName(name);
    const bool hasSave = DataFolder::Exists(name);
    bool hasCopy = DataFolder::Exists(goodName);
    if (!hasSave && !hasCopy) {
        Log::Info("no save file found at {}", DataFolder::PathOf(name));
        return {};
    }

    const std::optional<std::string> sealed = hasCopy ? DataFolder::Read(goodName) : std::nullopt;
    const std::optional<std::string> copy = sealed ? Unsealed(*sealed) : std::nullopt;
    if (hasCopy && !sealed) {
        // Whatever cannot be read there, such as a folder, would also stop every later save from keeping a copy.
        KeepAside(goodName, "the last good copy");
        hasCopy = false;
    } else if (hasCopy && !copy) {
        Log::Warning("GameStateSerializer: the last good copy {} is damaged", goodName);
    }

    std::optional<std::string> bytes;
    if (hasSave) {
        bytes = DataFolder::Read(name).value_or("");
        if (auto state = Parse(*bytes, name)) {
            KeepRoomForSaves(bytes->size());
            return {std::move(state), SaveSource::NEWEST};
        }
        KeepAside(name, "the save file");
    }
    // A copy of the very same bytes cannot be read either.
    if (copy && copy != bytes) {
        if (auto state = Parse(*copy, goodName)) {
            Log::Warning("GameStateSerializer: the farm has been restored from its last good save");
            KeepRoomForSaves(copy->size());
            return {std::move(state), SaveSource::LAST_GOOD};
        }
    }
    if (hasCopy) KeepAside(goodName, "the last good copy");
    return {nullptr, SaveSource::LOST};
}

std::unique_ptr<GameState> GameStateSerializer::DeserializeGameState(const std::string& fileName) {
    return LoadGame(fileName).state;
}

void GameStateSerializer::DeleteSerializedState(const std::string& fileName) {
    const std::string name = NameOrDefault(fileName, "DeleteSerializedState");
    // The copy goes first: a death between the two leaves the save, which loads as it is, and never the copy alone,
    // which would bring the farm back as restored.
    DataFolder::Delete(LastGoodName(name));
    DataFolder::Delete(name);
}

std::string GameStateSerializer::LastGoodName(const std::string& fileName) {
    return fileName + LAST_GOOD_SUFFIX;
}

std::string GameStateSerializer::Encrypt(const std::string& jsonString) {
    return Rijndael::Encrypt(jsonString, BuildSettings::JSON_ENCRYPTION_KEY).value_or("");
}

std::string GameStateSerializer::Decrypt(const std::string& encryptedContent) {
    return Rijndael::Decrypt(encryptedContent, BuildSettings::JSON_ENCRYPTION_KEY);
}

}  // namespace henvale
