// The keys of guest names that are being claimed, kept before the claim. A launcher that ends, or an answer that is
// lost, between the service's claim and the store's write would otherwise leave the name with a key that nobody has.
#pragma once

#include "base/secret.h"
#include "bridge/app_handle.h"

namespace orvel {

// The key kept for that name, in any letter case, if one was kept and can still be read.
std::optional<Secret> pending_guest_key(const AppHandle& app, std::string_view name);
// The account key must exist.
void keep_pending_guest_key(const AppHandle& app, std::string_view name, const Secret& key);
// Once the store holds the key.
void forget_pending_guest_key(const AppHandle& app, std::string_view name);
// Once guest accounts of these names were removed from the store: their keys, and every damaged copy of the file,
// which may hold them too and cannot be read to take out only theirs.
void forget_removed_guests(const AppHandle& app, const std::vector<std::string>& names);

}  // namespace orvel
