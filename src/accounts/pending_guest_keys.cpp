#include "accounts/pending_guest_keys.h"

#include "accounts/secrets.h"
#include "base/json_record.h"
#include "base/text.h"
#include "io/files.h"
#include "settings/folders.h"
#include "settings/kept_files.h"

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

// A damaged file is set aside with the keys that it held, and the store itself is untouched. One that cannot be read
// fails, so that no new key is written over it.
std::vector<PendingKey> read_pending(const AppHandle& app) {
  const auto keys = read_kept_file(app, pending_path(app), MAX_FILE_BYTES,
                                   [](const std::string& text) { return parse_record<std::vector<PendingKey>>(text); });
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
  for (const auto& kept : attempt([&] { return read_pending(app); }).value_or(std::vector<PendingKey>{})) {
    if (!equals_ignore_case(kept.name, name)) continue;
    if (auto key = attempt([&] { return decrypt_account_secret(app, kept.key); })) return *std::move(key);
  }
  return std::nullopt;
}

void keep_pending_guest_key(const AppHandle& app, std::string_view name, const Secret& key) {
  auto keys = with_context("Could not save the guest account's key", [&] { return read_pending(app); });
  drop_name(keys, name);
  keys.push_back({.name = std::string(name), .key = encrypt_account_secret(app, key)});
  if (keys.size() > KEPT_KEYS) keys.erase(keys.begin(), keys.end() - KEPT_KEYS);
  write_pending(app, keys);
}

// A file that cannot be read keeps the key, which the next claim of the name uses again.
void forget_pending_guest_key(const AppHandle& app, std::string_view name) {
  auto keys = attempt([&] { return read_pending(app); }).value_or(std::vector<PendingKey>{});
  const auto count = keys.size();
  drop_name(keys, name);
  if (keys.size() != count) write_pending(app, keys);
}

// The damaged copies go last, since forgetting may set a damaged file aside.
void forget_removed_guests(const AppHandle& app, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    log_failure("Could not forget a removed guest's key", [&] { forget_pending_guest_key(app, name); });
  }
  remove_damaged_copies(pending_path(app));
}

}  // namespace orvel
