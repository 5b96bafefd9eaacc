// Protects small secrets for the current user: AES-GCM under a key that only the desktop's keyring holds.
#pragma once

#include "base/secret.h"
#include "bridge/app_handle.h"

namespace orvel {

// The first use makes the key. Without a keyring both fail; no key is ever kept in a file.
std::string dpapi_protect(const AppHandle& app, std::string_view bytes);
Secret dpapi_unprotect(const AppHandle& app, std::string_view blob);

// The layout that protected blobs and account secrets share: a version tag, then the bytes of `seal`.
std::string seal_versioned(const Secret& key, std::string_view plaintext);
bool has_sealed_size(std::string_view bytes);
bool has_known_version(std::string_view bytes);
// Nothing for another key, and for bytes that were changed or were never sealed.
std::optional<Secret> unseal_versioned(const Secret& key, std::string_view bytes);

}  // namespace orvel
