#include "accounts/secrets.h"

#include "accounts/data_protection.h"
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/text.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view ENCRYPTED_PREFIX = "enc:";
constexpr std::string_view LEGACY_PREFIX = "raw:";
constexpr std::string_view KEY_PREFIX = "DPAPI";

Path key_path(const AppHandle& app) {
  return shared_data_dir(app) / "Local State";
}

std::string decoded(std::string_view text, std::string_view failure) {
  auto bytes = base64_decode(text);
  if (!bytes) throw Error("{}: invalid base64", failure);
  return *std::move(bytes);
}

std::string new_key_file(const AppHandle& app) {
  const Secret key(random_bytes(CIPHER_KEY_SIZE));
  Json state;
  state["os_crypt"]["encrypted_key"] = base64_encode(std::string(KEY_PREFIX) + dpapi_protect(app, key.reveal()));
  return json_text(state);
}

}  // namespace

Secret load_account_key(const AppHandle& app) {
  const auto path = key_path(app);
  const auto text = with_context(fmt::format("Could not read Electron's encryption key at {}", path),
                                 [&] { return read_text(path); });
  const auto state = with_context("Could not parse Electron's Local State", [&] { return parse_json(text); });
  const auto encoded = text_at(member(state, "os_crypt"), "encrypted_key");
  if (!encoded) throw Error("Electron's Local State has no encrypted account key.");

  const auto stored = decoded(*encoded, "Could not decode Electron's encrypted account key");
  const auto blob = strip_prefix(stored, KEY_PREFIX);
  if (!blob) throw Error("Electron's account key does not use the supported DPAPI format.");
  auto key = dpapi_unprotect(app, *blob);
  if (key.size() != CIPHER_KEY_SIZE) throw Error("Electron's decrypted account key has an invalid length.");
  return key;
}

void ensure_account_key(const AppHandle& app) {
  const auto folder = shared_data_dir(app);
  with_context(fmt::format("Could not create account directory {}", folder), [&] { create_folders(folder); });
  const auto path = key_path(app);
  // When another process makes the file first, its key holds.
  if (!inspect_entry(path)) create_file_once(path, new_key_file(app), Access::owner_only);
  load_account_key(app);
}

bool is_legacy_secret(std::string_view secret_text) {
  return secret_text.starts_with(LEGACY_PREFIX);
}

Secret decrypt_account_secret(const AppHandle& app, std::string_view secret_text) {
  if (const auto plain = strip_prefix(secret_text, LEGACY_PREFIX)) {
    return Secret(decoded(*plain, "Could not decode the legacy account secret"));
  }
  const auto encoded = strip_prefix(secret_text, ENCRYPTED_PREFIX);
  if (!encoded) throw Error("Unsupported account secret format.");
  const auto payload = decoded(*encoded, "Could not decode the account secret");
  if (!has_sealed_size(payload)) throw Error("The encrypted account secret is incomplete.");
  if (!has_known_version(payload)) throw Error("This Electron account-secret version is not supported yet.");

  auto plaintext = unseal_versioned(load_account_key(app), payload);
  if (!plaintext) throw Error("The system could not authenticate the stored account secret.");
  return *std::move(plaintext);
}

std::string encrypt_account_secret(const AppHandle& app, const Secret& plaintext) {
  const auto key = load_account_key(app);
  const auto payload =
      or_fail("Could not encrypt the updated account secret.", [&] { return seal_versioned(key, plaintext.reveal()); });
  return std::string(ENCRYPTED_PREFIX) + base64_encode(payload);
}

}  // namespace orvel
