// A guest signs in with a name and a random key. The recovery code is that key as the player sees it.
#pragma once

#include "base/secret.h"
#include "bridge/app_handle.h"

namespace orvel {

Secret generate_offline_key();
// True for 64 hex digits, in either case.
bool is_guest_key(const Secret& key);
// The key in a typed code, which may have capitals, dashes and white space.
Secret normalize_recovery_code(std::string_view code);

struct RecoveryCodeResult {
  std::string name;
  Secret code;

  void fields(auto& field) {
    field("name", name);
    field("code", code);
  }
};

RecoveryCodeResult recovery_code(const AppHandle& app, const std::string& id);

}  // namespace orvel
