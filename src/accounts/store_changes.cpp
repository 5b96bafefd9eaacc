#include "accounts/store_changes.h"

#include "accounts/pending_guest_keys.h"
#include "accounts/secrets.h"
#include "accounts/store.h"
#include "base/text.h"
#include "io/files.h"
#include "io/staging.h"
#include "platform/process.h"

namespace orvel {
namespace {

constexpr auto NO_LIST = "The Electron accounts file has no accounts list.";

// Held from reading the file until it is replaced.
std::mutex ACCOUNTS_FILE_LOCK;

Json::array_t& entries_of(Json& document, std::string_view failure) {
  if (!member(document, "accounts").is_array()) throw Error(failure);
  return document["accounts"].get_ref<Json::array_t&>();
}

auto has_id(const std::string& id) {
  return [&id](const Json& entry) { return text_at(entry, "id") == id; };
}

bool is_replaced_by(const Json& entry, const AccountListItem& account) {
  if (text_at(entry, "id") == account.id) return true;
  const auto name = text_at(entry, "name");
  return account.is_offline() && text_at(entry, "type") == OFFLINE_ACCOUNT && name &&
         equals_ignore_case(*name, account.name);
}

std::string secret_text_of(const AppHandle& app, const StoredSecret& secret) {
  return encrypt_account_secret(app, Secret(json_text(secret)));
}

constexpr std::string_view COPY_PREFIX = "accounts.tauri-";
constexpr std::string_view COPY_SUFFIX = ".tmp";

// "accounts.tauri-{process id}-{a number of its own}.tmp", as this build and earlier ones write them.
std::optional<uint32_t> store_copy_owner(std::string_view name) {
  const auto rest = strip_prefix(name, COPY_PREFIX);
  const auto middle = rest ? strip_suffix(*rest, COPY_SUFFIX) : std::nullopt;
  const auto parts = middle ? split_once(*middle, "-") : std::nullopt;
  if (!parts || parts->second.empty() || !std::ranges::all_of(parts->second, is_hex_digit)) return std::nullopt;
  return parse_number<uint32_t>(parts->first);
}

void write_accounts_file(const Path& path, std::string_view text) {
  const auto temporary =
      path.parent_path() / fmt::format("{}{}-{}{}", COPY_PREFIX, own_process_id(), random_hex(8), COPY_SUFFIX);
  auto staged = with_context(fmt::format("Could not create temporary accounts file {}", temporary),
                             [&] { return StagedFile(path, temporary, Access::owner_only); });
  with_context("Could not write refreshed accounts", [&] { staged.write(text); });
  with_context(fmt::format("Could not save refreshed accounts to {}", path), [&] { staged.commit(); });
}

Json& unchanged_entry(Json& document, const AccountSession& session) {
  auto& entries = entries_of(document, NO_LIST);
  const auto entry = std::ranges::find_if(entries, has_id(session.account_id()));
  if (entry == entries.end()) throw Error("The account was removed while its session was being refreshed.");
  if (text_at(*entry, "secret") != session.secret_text) {
    throw Error("The account changed while its session was being refreshed; retry.");
  }
  return *entry;
}

// Of the guest entries that `chosen` picks; a nameless one counts too, since its key may be kept as well.
std::vector<std::string> guest_names(const Json::array_t& entries, const std::function<bool(const Json&)>& chosen) {
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    if (!chosen(entry) || text_at(entry, "type") != OFFLINE_ACCOUNT) continue;
    names.push_back(text_at(entry, "name").value_or(""));
  }
  return names;
}

void apply_profile(Json& entry, const ProfileChange& profile) {
  entry["name"] = profile.name;
  entry.erase("skinUrl");
  if (profile.skin_url) entry["skinUrl"] = *profile.skin_url;
}

}  // namespace

AccountList upsert_account_entry(const AppHandle& app, const AccountListItem& account, const StoredSecret& secret) {
  const auto secret_text = secret_text_of(app, secret);

  const std::lock_guard lock(ACCOUNTS_FILE_LOCK);
  const auto before = read_accounts_text(app);
  auto document =
      with_context("Could not parse accounts before saving the new account", [&] { return parse_json(before); });
  auto& entries = entries_of(document, NO_LIST);
  std::erase_if(entries, [&](const Json& entry) { return is_replaced_by(entry, account); });
  entries.push_back({{"id", account.id},
                     {"name", account.name},
                     {"type", account.type},
                     {"skinUrl", as_json(account.skin_url)},
                     {"secret", secret_text}});

  const auto after = pretty_json(document);
  write_accounts_file(accounts_path(app), after);
  return parse_account_list(after);
}

AccountList remove_account_entry(const AppHandle& app, const std::string& id, std::optional<std::string_view> type) {
  const std::lock_guard lock(ACCOUNTS_FILE_LOCK);
  const auto before = read_accounts_text(app);
  auto document = or_fail("The local accounts file is invalid.", [&] { return parse_json(before); });
  auto& entries = entries_of(document, "The local accounts file has no account list.");
  const auto removed = [&](const Json& entry) {
    return text_at(entry, "id") == id && (!type || text_at(entry, "type") == *type);
  };
  const auto guests = guest_names(entries, removed);
  std::erase_if(entries, removed);
  if (text_at(document, "activeId") == id && std::ranges::none_of(entries, has_id(id))) {
    document["activeId"] = entries.empty() ? Json() : member(entries.front(), "id");
  }

  const auto after = pretty_json(document);
  if (const auto path = accounts_path(app); path_exists(path)) write_accounts_file(path, after);
  remove_orphaned_store_copies(app);
  if (!guests.empty()) forget_removed_guests(app, guests);
  return parse_account_list(after);
}

void remove_orphaned_store_copies(const AppHandle& app) {
  remove_orphans(accounts_path(app).parent_path(), store_copy_owner);
}

void save_refreshed_session(const AppHandle& app, AccountSession& session, StoredSecret secret,
                            const std::optional<ProfileChange>& profile) {
  if (is_legacy_secret(session.secret_text)) ensure_account_key(app);
  auto secret_text = secret_text_of(app, secret);

  const std::lock_guard lock(ACCOUNTS_FILE_LOCK);
  const auto path = accounts_path(app);
  const auto text =
      with_context(fmt::format("Could not reread accounts from {}", path), [&] { return read_text(path); });
  auto document =
      with_context("Could not parse accounts before saving refreshed session", [&] { return parse_json(text); });
  auto& entry = unchanged_entry(document, session);
  entry["secret"] = secret_text;
  if (profile) apply_profile(entry, *profile);
  write_accounts_file(path, pretty_json(document));

  session.secret_text = std::move(secret_text);
  session.secret = std::move(secret);
  if (profile) {
    session.account.name = profile->name;
    session.account.skin_url = profile->skin_url;
  }
}

}  // namespace orvel
