/*
 * Seals values with libsodium's XChaCha20-Poly1305 and opens them again. The constructor reads the
 * key from the save folder, or makes one and stores it; after that the key only gets read. Seal
 * and Unseal share one layout and pass the name as additional data, which is authenticated but not
 * stored, so Unseal must be given the same name.
 */
#include "runtime/storage/Cipher.hpp"

#include <sodium.h>

#include <algorithm>

#include "runtime/storage/SaveFolder.hpp"
#include "runtime/storage/StorageError.hpp"

namespace rt {
namespace {

// A sealed value is a random nonce, the enciphered bytes and the tag.
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// This is 24 + 16 = 40 bytes, so a 5-byte value seals to 45 and an empty one to 40.
constexpr std::size_t kOverhead = kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

Cipher::Cipher(const SaveFolder& folder, std::string_view keyFile) {
    static_assert(sizeof(key_) == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
    // A result of 1 means that the library was already started, so only a negative one is a
    // failure.
    if (sodium_init() < 0) throw StorageError("Cannot start the cipher library");

    if (folder.Has(keyFile)) {
        const std::string stored = folder.Read(keyFile);
        if (stored.size() == key_.size()) {
            std::ranges::copy(stored, key_.begin());
            return;
        }
        // Moved away because the new key is written under the same name. Values sealed under
        // another key do not unseal with it.
        folder.KeepAside(keyFile, "it is not a key");
    }
    crypto_aead_xchacha20poly1305_ietf_keygen(key_.data());
    folder.WritePrivate(keyFile, std::string(key_.begin(), key_.end()));
}

std::string Cipher::Seal(std::string_view name, std::string_view value) const {
    std::string sealed(value.size() + kOverhead, '\0');
    unsigned char* nonce = WritableBytes(sealed);
    // A nonce must not repeat under one key, so each call draws its own.
    randombytes_buf(nonce, kNonceSize);
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(value), value.size(), Bytes(name),
                                               name.size(), nullptr, nonce, key_.data());
    return sealed;
}

std::optional<std::string> Cipher::Unseal(std::string_view name, std::string_view sealed) const {
    if (sealed.size() < kOverhead) return std::nullopt;
    std::string value(sealed.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(sealed);
    // The length includes the tag, so only the nonce is taken off: 45 sealed bytes pass 21.
    const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(WritableBytes(value), nullptr, nullptr,
                                                                  nonce + kNonceSize, sealed.size() - kNonceSize,
                                                                  Bytes(name), name.size(), nonce, key_.data());
    if (status != 0) return std::nullopt;
    return value;
}

}  // namespace rt
