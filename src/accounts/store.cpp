#include "accounts/store.h"

#include "accounts/api_address.h"
#include "accounts/secret_json.h"
#include "accounts/secrets.h"
#include "base/text.h"
#include "io/files.h"
#include "settings/folders.h"
#include "settings/settings.h"

namespace orvel {
namespace {

constexpr auto EMPTY_STORE = R"({"activeId":null,"accounts":[]})";

struct StoredAccount {
  AccountListItem item;

  void fields(auto& field) {
    field("id", item.id);
    field("name", item.name);
    field("type", item.type);
    field("skinUrl", item.skin_url);
  }
};

struct StoredSessionAccount : StoredAccount {
  std::string secret;

  void fields(auto& field) {
    StoredAccount::fields(field);
    field("secret", secret);
  }
};

template <typename Entry>
struct StoredAccounts {
  std::optional<std::string> active_id;
  std::vector<Entry> accounts;

  static StoredAccounts parse(std::string_view text) {
    return with_context("Invalid accounts file", [&] { return parse_record<StoredAccounts>(text); });
  }

  const Entry* find(const std::optional<std::string>& id) const {
    const auto found = std::ranges::find_if(accounts, [&](const Entry& entry) { return entry.item.id == id; });
    return found == accounts.end() ? nullptr : &*found;
  }

  void fields(auto& field) {
    field("activeId", active_id);
    field("accounts", accounts, Field::defaulted);
  }
};

using StoredSessionFile = StoredAccounts<StoredSessionAccount>;

const StoredSessionAccount* choose_entry(const StoredSessionFile& file, const std::optional<std::string>& id,
                                         std::string_view gone) {
  if (const auto* entry = file.find(id ? id : file.active_id)) return entry;
  if (id) throw Error(gone);
  return file.accounts.empty() ? nullptr : &file.accounts.front();
}

StoredSecret open_secret(const AppHandle& app, const StoredSessionAccount& entry, std::string_view unreadable) {
  const auto plaintext = decrypt_account_secret(app, entry.secret);
  auto secret = with_context(unreadable, [&] { return parse_secret_record<StoredSecret>(plaintext.reveal()); });
  auto former_token = std::exchange(secret.legacy_ulmar_token, Secret());
  if (secret.orvel_token.empty()) secret.orvel_token = std::move(former_token);
  return secret;
}

}  // namespace

Path accounts_path(const AppHandle& app) {
  return shared_data_dir(app) / "accounts.json";
}

std::string read_accounts_text(const AppHandle& app) {
  return with_context("Could not read the local Orvel accounts",
                      [&] { return read_text_if_exists(accounts_path(app)).value_or(EMPTY_STORE); });
}

std::optional<std::string> read_accounts_if_present(const Path& path) {
  return with_context(fmt::format("Could not read accounts from {}", path), [&] { return read_text_if_exists(path); });
}

AccountList parse_account_list(std::string_view text) {
  auto file = StoredAccounts<StoredAccount>::parse(text);
  AccountList list;
  for (auto& [item] : file.accounts) {
    item.active = item.id == file.active_id;
    list.push_back(std::move(item));
  }
  return list;
}

AccountList accounts_list(const AppHandle& app) {
  const auto path = accounts_path(app);
  const auto text = read_accounts_if_present(path);
  if (!text) return {};
  return with_context(fmt::format("Could not parse accounts at {}", path), [&] { return parse_account_list(*text); });
}

std::optional<std::string> configured_account_id(const AppHandle& app) {
  const auto chosen = text_at(settings_get(app), "tauriAccountId");
  const bool is_stored = std::ranges::any_of(accounts_list(app), [&](const auto& item) { return item.id == chosen; });
  return is_stored ? chosen : std::nullopt;
}

std::optional<std::string> selected_account_id(const AppHandle& app) {
  if (auto chosen = configured_account_id(app)) return chosen;
  const auto list = accounts_list(app);
  if (list.empty()) return std::nullopt;
  const auto active = std::ranges::find_if(list, &AccountListItem::active);
  return active == list.end() ? list.front().id : active->id;
}

std::optional<AccountSession> read_session_account(const AppHandle& app, std::string_view text,
                                                   const std::optional<std::string>& id, std::string_view gone) {
  const auto file = StoredSessionFile::parse(text);
  const auto* entry = choose_entry(file, id, gone);
  if (!entry) return std::nullopt;
  AccountSession session{.account = entry->item,
                         .secret_text = entry->secret,
                         .secret = open_secret(app, *entry, "Could not parse the active account secret"),
                         .api_base_url = api_base(app)};
  session.account.active = true;
  return session;
}

AccountSession read_stored_session(const AppHandle& app, const std::string& id, std::string_view gone) {
  return *read_session_account(app, read_accounts_text(app), id, gone);
}

AccountSession find_offline_account(const AppHandle& app, const std::string& id) {
  auto session = read_stored_session(app, id);
  if (!session.account.is_offline()) throw Error("Choose an offline Orvel account.");
  return session;
}

std::optional<Secret> find_offline_account_by_name(const AppHandle& app, std::string_view text, std::string_view name) {
  const auto file = StoredSessionFile::parse(text);
  for (const auto& entry : file.accounts) {
    if (entry.item.is_offline() && equals_ignore_case(entry.item.name, name)) {
      return open_secret(app, entry, "Could not parse the offline account secret").guest_key;
    }
  }
  return std::nullopt;
}

}  // namespace orvel
