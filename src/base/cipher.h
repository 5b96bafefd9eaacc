// AES-256-GCM, without associated data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/secret.h"

namespace orvel {

inline constexpr size_t CIPHER_KEY_SIZE = 32;
inline constexpr size_t CIPHER_NONCE_SIZE = 12;
inline constexpr size_t CIPHER_TAG_SIZE = 16;

// Answers a fresh random nonce, the ciphertext and the tag, in that order. Fails for a key of another size.
std::string seal(const Secret& key, std::string_view plain);
// Nothing when the key is not the one, or the bytes were changed.
std::optional<Secret> unseal(const Secret& key, std::string_view sealed);

}  // namespace orvel
