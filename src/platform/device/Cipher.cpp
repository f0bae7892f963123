/*
 * Wraps OpenSSL's EVP interface for whole strings in memory. Encrypting and decrypting share Run,
 * which differs only in the direction it hands to OpenSSL and gives nothing if a step fails.
 * Digest stands apart and uses no key.
 */
#include "platform/device/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace henvale {
namespace {

// The numbers are the ones EVP_CipherInit_ex takes for its direction, so they must not change.
enum Direction { DECRYPT = 0, ENCRYPT = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets the key and IV as bare pointers without lengths and would read past the end of
    // shorter ones.
    if (key.size() != Cipher::KEY_SIZE || iv.size() != Cipher::IV_SIZE) return std::nullopt;
    // EVP counts lengths in int. The margin keeps the input plus its padding within that range
    // too.
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding makes the result longer than the input: 16 bytes encrypt to 32, and 15 to 16. The
    // extra block makes room for it.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The order is fixed: the final step writes the last block right behind the body, and when
    // decrypting it fails on wrong padding.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), direction) ||
        !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        return std::nullopt;
    }
    // Drops the unused room, so that the string holds just the bytes OpenSSL wrote.
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

}  // namespace

std::optional<std::string> Cipher::EncryptStringToBytes(std::string_view plain, std::string_view key,
                                                        std::string_view iv) {
    return Run(ENCRYPT, plain, key, iv);
}

std::optional<std::string> Cipher::DecryptStringFromBytes(std::string_view enciphered, std::string_view key,
                                                          std::string_view iv) {
    return Run(DECRYPT, enciphered, key, iv);
}

std::string Cipher::Digest(std::string_view bytes) {
    std::string digest(DIGEST_SIZE, '\0');
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size, EVP_sha256(),
               nullptr);
    return digest;
}

}  // namespace henvale
