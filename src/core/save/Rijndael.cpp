/*
 * Passes text and key to Cipher together with the build's SAVE_IV and logs a failure. Encrypt
 * hands the failure on as nullopt, whereas Decrypt turns it into an empty text, which a caller may
 * also get from an enciphered empty text.
 */
#include "core/save/Rijndael.h"

#include "platform/device/BuildSettings.h"
#include "platform/device/Cipher.h"
#include "platform/device/Log.h"

namespace henvale {

std::optional<std::string> Rijndael::Encrypt(std::string_view plainText, std::string_view key) {
    std::optional<std::string> bytes = Cipher::EncryptStringToBytes(plainText, key, BuildSettings::SAVE_IV);
    if (!bytes) Log::Error("Error: the text cannot be enciphered with this key");
    return bytes;
}

std::string Rijndael::Decrypt(std::string_view cipherText, std::string_view key) {
    std::optional<std::string> text = Cipher::DecryptStringFromBytes(cipherText, key, BuildSettings::SAVE_IV);
    if (!text) Log::Error("Error: the bytes are damaged or were enciphered with another key");
    return std::move(text).value_or("");
}

}  // namespace henvale
