/*
 * Fetches the ids of blocked mods from the service and keeps them for one action. A failed request
 * or an unreadable answer throws, so it cannot pass for an empty list.
 */
#include "mods/mod_policy.h"

#include "accounts/api_request.h"
#include "base/text.h"

namespace orvel {
namespace {

struct ModPolicy {
  std::vector<std::string> blocked;

  void fields(auto& field) { field("blocked", blocked, Field::defaulted); }
};

}  // namespace

BlockedMods fetch_mod_policy(const AppHandle& app) {
  const auto answer = orvel_api_request(app, "GET", "/api/v1/mods/policy");
  if (!answer.ok()) throw Error("Could not verify the Orvel mod policy (HTTP {}).", answer.status);
  const auto policy =
      with_context("Orvel returned an invalid mod policy", [&] { return read_record<ModPolicy>(answer.body); });
  BlockedMods blocked;
  for (const auto& id : policy.blocked)
    blocked.insert(ascii_lower(id));
  return blocked;
}

const BlockedMods& ModPolicyOnDemand::blocked() {
  // When the fetch throws, nothing is kept and the next call asks again.
  if (!blocked_) blocked_ = fetch_mod_policy(app_);
  return *blocked_;
}

}  // namespace orvel
