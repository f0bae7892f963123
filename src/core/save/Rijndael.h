#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace henvale {

/// AES-256 in CBC mode with the build's fixed IV. A failure is logged, never thrown.
class Rijndael {
public:
    /// The enciphered bytes, or nothing on failure.
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view key);
    /// The empty text on failure.
    static std::string Decrypt(std::string_view cipherText, std::string_view key);
};

}  // namespace henvale
