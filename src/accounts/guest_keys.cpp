#include "accounts/guest_keys.h"

#include "accounts/store.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "base/text.h"

namespace orvel {
namespace {

constexpr size_t KEY_DIGITS = 64;
constexpr size_t GROUP_DIGITS = 8;
constexpr size_t MAX_TYPED_BYTES = 256;
constexpr std::string_view SEPARATORS = "- \t\n\f\r";

Secret in_groups(const Secret& key) {
  std::vector<std::string_view> groups;
  for (size_t start = 0; start < key.size(); start += GROUP_DIGITS)
    groups.push_back(std::string_view(key.reveal()).substr(start, GROUP_DIGITS));
  return Secret(join(groups, "-"));
}

}  // namespace

Secret generate_offline_key() {
  const auto bytes =
      with_context("Could not generate an offline account key", [] { return Secret(random_bytes(KEY_DIGITS / 2)); });
  return Secret(hex_encode(bytes.reveal()));
}

bool is_guest_key(const Secret& key) {
  return is_hex(key.reveal(), KEY_DIGITS);
}

Secret normalize_recovery_code(std::string_view code) {
  auto digits = ascii_lower(code);
  std::erase_if(digits, [](char c) { return SEPARATORS.find(c) != SEPARATORS.npos; });
  Secret key(std::move(digits));
  if (code.size() > MAX_TYPED_BYTES || !is_guest_key(key)) {
    throw Error("The recovery code must contain 64 hexadecimal characters.");
  }
  return key;
}

RecoveryCodeResult recovery_code(const AppHandle& app, const std::string& id) {
  const auto session = find_offline_account(app, id);
  const auto& key = session.secret.guest_key;
  if (!key) throw Error("Sign in to this account again to recover its code.");
  return {.name = session.account.name, .code = in_groups(normalize_recovery_code(key->reveal()))};
}

}  // namespace orvel
