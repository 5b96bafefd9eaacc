// Checking Ed25519 signatures.
#pragma once

#include <string_view>

namespace orvel {

inline constexpr size_t ED25519_KEY_SIZE = 32;
inline constexpr size_t ED25519_SIGNATURE_SIZE = 64;

// False also for a key or a signature of another size.
bool is_ed25519_signature(std::string_view signature, std::string_view message, std::string_view public_key);

}  // namespace orvel
