// An account as it is listed, stored and used.
#pragma once

#include <optional>
#include <string>

#include "base/json_record.h"

namespace orvel {

inline constexpr std::string_view MICROSOFT_ACCOUNT = "microsoft";
// A guest of the maker's service.
inline constexpr std::string_view OFFLINE_ACCOUNT = "offline";
// What the game gets from a guest in place of a token.
inline constexpr std::string_view GUEST_ACCESS_TOKEN = "0";

struct AccountListItem {
  std::string id;
  std::string name;
  // One of the two above, unless another build stored something else.
  std::string type;
  std::optional<std::string> skin_url;
  bool active = false;

  bool is_microsoft() const { return type == MICROSOFT_ACCOUNT; }
  bool is_offline() const { return type == OFFLINE_ACCOUNT; }

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("type", type);
    field("skinUrl", skin_url);
    field("active", active);
  }
};

using AccountList = std::vector<AccountListItem>;

// What an account's secret text holds.
struct StoredSecret {
  // The game's token, and the Microsoft token that gets a new one.
  Secret access_token;
  Secret refresh_token;
  // The maker's session token.
  Secret orvel_token;
  // Of `access_token`, in milliseconds since 1970.
  uint64_t expires_at = 0;
  std::optional<Secret> guest_key;
  // Reading moves it into an empty `orvel_token` and clears it, so it is never written.
  Secret legacy_ulmar_token;

  void fields(auto& field) {
    field("accessToken", access_token, Field::defaulted);
    field("refreshToken", refresh_token, Field::defaulted);
    field("orvelToken", orvel_token, Field::defaulted);
    field("expiresAt", expires_at, Field::defaulted);
    field("guestKey", guest_key, Field::omit_empty);
    field("legacyUlmarToken", legacy_ulmar_token, Field::omit_empty);
  }
};

// One loaded account. Nothing keeps these: every operation loads its own.
struct AccountSession {
  AccountListItem account;
  // As stored. A save is refused once the file holds another.
  std::string secret_text;
  StoredSecret secret;
  std::string api_base_url;

  const std::string& account_id() const { return account.id; }
  // The bearer token for the maker's API. It may be empty.
  const Secret& session_token() const { return secret.orvel_token; }
};

// True for 3 to 16 ASCII letters, digits and underscores.
bool is_valid_player_name(std::string_view name);

// Without dashes, in lower case.
std::string bare_uuid(std::string_view id);
bool is_uuid(std::string_view id);

}  // namespace orvel
