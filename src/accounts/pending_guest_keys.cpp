#include "accounts/pending_guest_keys.h"

#include "accounts/secrets.h"
#include "base/json_record.h"
#include "base/text.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// Enough for every name that a player tries in a row while the service is unreliable.
constexpr size_t KEPT_KEYS = 16;
constexpr uint64_t MAX_FILE_BYTES = 64 * 1024;

struct PendingKey {
  std::string name;
  // Encrypted, as the store's secrets are.
  std::string key;

  void fields(auto& field) {
    field("name", name);
    field("key", key);
  }
};

Path pending_path(const AppHandle& app) {
  return shared_data_dir(app) / "pending-guests.json";
}

// A damaged file only loses what it held: the store itself is untouched.
std::vector<PendingKey> read_pending(const AppHandle& app) {
  const auto keys = attempt([&] {
    const auto text = read_file_if_exists(pending_path(app), MAX_FILE_BYTES);
    return text ? parse_record<std::vector<PendingKey>>(*text) : std::vector<PendingKey>{};
  });
  return keys.value_or(std::vector<PendingKey>{});
}

void write_pending(const AppHandle& app, const std::vector<PendingKey>& keys) {
  with_context("Could not save the guest account's key",
               [&] { replace_file(pending_path(app), json_text(keys), Access::owner_only); });
}

void drop_name(std::vector<PendingKey>& keys, std::string_view name) {
  std::erase_if(keys, [&](const PendingKey& kept) { return equals_ignore_case(kept.name, name); });
}

}  // namespace

std::optional<Secret> pending_guest_key(const AppHandle& app, std::string_view name) {
  for (const auto& kept : read_pending(app)) {
    if (!equals_ignore_case(kept.name, name)) continue;
    if (auto key = attempt([&] { return decrypt_account_secret(app, kept.key); })) return *std::move(key);
  }
  return std::nullopt;
}

void keep_pending_guest_key(const AppHandle& app, std::string_view name, const Secret& key) {
  auto keys = read_pending(app);
  drop_name(keys, name);
  keys.push_back({.name = std::string(name), .key = encrypt_account_secret(app, key)});
  if (keys.size() > KEPT_KEYS) keys.erase(keys.begin(), keys.end() - KEPT_KEYS);
  write_pending(app, keys);
}

void forget_pending_guest_key(const AppHandle& app, std::string_view name) {
  auto keys = read_pending(app);
  const auto count = keys.size();
  drop_name(keys, name);
  if (keys.size() != count) write_pending(app, keys);
}

}  // namespace orvel
