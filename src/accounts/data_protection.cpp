#include "accounts/data_protection.h"

#include <mutex>

#include "base/cipher.h"
#include "base/digest.h"
#include "base/encoding.h"

namespace orvel {
namespace {

constexpr auto KEYRING_ENTRY = "data-protection-key";
constexpr std::string_view VERSION_TAG = "v10";
constexpr std::string_view OTHER_VERSION_TAG = "v11";

std::mutex key_creation_mutex;

std::optional<Secret> stored_key(Keyring& keyring) {
  const auto text = keyring.load(KEYRING_ENTRY);
  if (!text) return std::nullopt;
  Secret key(hex_decode(text->reveal()).value_or(""));
  if (key.size() != CIPHER_KEY_SIZE) throw Error("the launcher's key in the keyring is damaged");
  return key;
}

Secret required_key(Keyring& keyring) {
  auto key = stored_key(keyring);
  if (!key) throw Error("the keyring does not hold the launcher's key");
  return *std::move(key);
}

Secret stored_or_new_key(Keyring& keyring) {
  const std::lock_guard lock(key_creation_mutex);
  if (auto key = stored_key(keyring)) return *std::move(key);
  const Secret fresh(random_bytes(CIPHER_KEY_SIZE));
  keyring.store(KEYRING_ENTRY, Secret(hex_encode(fresh.reveal())));
  // Read back, so that nothing is sealed under a key that the keyring did not keep.
  return required_key(keyring);
}

}  // namespace

std::string seal_versioned(const Secret& key, std::string_view plaintext) {
  return std::string(VERSION_TAG) + seal(key, plaintext);
}

bool has_sealed_size(std::string_view bytes) {
  return bytes.size() >= VERSION_TAG.size() + CIPHER_NONCE_SIZE + CIPHER_TAG_SIZE;
}

bool has_known_version(std::string_view bytes) {
  return bytes.starts_with(VERSION_TAG) || bytes.starts_with(OTHER_VERSION_TAG);
}

std::optional<Secret> unseal_versioned(const Secret& key, std::string_view bytes) {
  if (!has_sealed_size(bytes) || !has_known_version(bytes)) return std::nullopt;
  return unseal(key, bytes.substr(VERSION_TAG.size()));
}

std::string dpapi_protect(const AppHandle& app, std::string_view bytes) {
  return with_context("The system keyring could not protect local data",
                      [&] { return seal_versioned(stored_or_new_key(app.desktop.keyring), bytes); });
}

Secret dpapi_unprotect(const AppHandle& app, std::string_view blob) {
  return with_context("The system keyring could not decrypt Electron's account key", [&] {
    auto bytes = unseal_versioned(required_key(app.desktop.keyring), blob);
    if (!bytes) throw Error("the data is damaged or belongs to another user");
    return *std::move(bytes);
  });
}

}  // namespace orvel
