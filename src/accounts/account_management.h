// What the player can do with an account that is already stored.
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// Sets a guest's password, or removes it when none is given. Answers whether the account has one now.
bool set_password(const AppHandle& app, const std::string& id, const std::optional<Secret>& password);

struct Moved {
  uint64_t coins = 0;
  uint64_t cosmetics = 0;
  uint64_t friends = 0;
  uint64_t xp = 0;

  void fields(auto& field) {
    field("coins", coins);
    field("cosmetics", cosmetics);
    field("friends", friends);
    field("xp", xp);
  }
};

// Moves a guest's progress to the selected Microsoft account, then removes the guest from the store.
Moved transfer_guest(const AppHandle& app, const std::string& id);

// The service is not told.
AccountList remove_local_account(const AppHandle& app, const std::string& id);

}  // namespace orvel
