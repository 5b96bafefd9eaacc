#include "mods/mod_fit.h"

#include "base/text.h"

namespace orvel {
namespace {

// True for the in-game client, under its present or its former name.
bool is_client_mod_id(std::string_view id) {
  return equals_ignore_case(id, "orvel") || equals_ignore_case(id, "ulmar");
}

}  // namespace

ModFit mod_fit(const ModMeta& meta, std::string_view profile, const BlockedMods& blocked) {
  if (blocked.contains(ascii_lower(meta.id))) return ModFit::blocked;
  if (meta.loader != mod_profile_loader(profile) || is_client_mod_id(meta.id)) return ModFit::unfit;
  return ModFit::fits;
}

}  // namespace orvel
