#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS#7 padding. Both calls give nothing for a key or IV of the wrong size.
namespace henvale::Cipher {

inline constexpr std::size_t KEY_SIZE = 32;
inline constexpr std::size_t IV_SIZE = 16;

std::optional<std::string> EncryptStringToBytes(std::string_view plain, std::string_view key, std::string_view iv);
/// Also gives nothing when the length or the padding is wrong, as it mostly is with damaged bytes or another key.
std::optional<std::string> DecryptStringFromBytes(std::string_view enciphered, std::string_view key,
                                                  std::string_view iv);

inline constexpr std::size_t DIGEST_SIZE = 32;
/// The SHA-256 of the bytes, as 32 raw bytes. It tells a damaged copy from a whole one, which the cipher cannot.
std::string Digest(std::string_view bytes);

}  // namespace henvale::Cipher
