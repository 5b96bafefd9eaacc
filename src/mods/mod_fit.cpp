/*
 * Judges whether a jar may go into a profile. judge_jar opens the archive once, reads its own
 * descriptor and the mods it carries, and lets mod_fit decide from both. new_name_fit judges the
 * file name alone, without the jar.
 */
#include "mods/mod_fit.h"

#include "base/text.h"
#include "mods/jar_entries.h"
#include "mods/mod_names.h"

namespace orvel {
namespace {

// True for the in-game client, under its present or its former name.
bool is_client_mod_id(std::string_view id) {
  return equals_ignore_case(id, "orvel") || equals_ignore_case(id, "ulmar");
}

}  // namespace

// The order decides the answer. Doubt comes first, because the carried ids cannot be relied on
// then; a blocked mod for the wrong loader is reported as blocked, not unfit.
ModFit mod_fit(const ModMeta& meta, const CarriedMods& carried, std::string_view profile, const BlockedMods& blocked) {
  if (carried.doubt()) return ModFit::doubtful;
  if (blocked.contains(ascii_lower(meta.id)) || first_blocked(carried, blocked)) return ModFit::blocked;
  if (meta.loader != mod_profile_loader(profile) || is_client_mod_id(meta.id)) return ModFit::unfit;
  return ModFit::fits;
}

ModFit new_name_fit(std::string_view name) {
  if (is_valid_mod_file_name(name)) return ModFit::fits;
  return is_mod_file_name(name) ? ModFit::misnamed : ModFit::unfit;
}

JarFit judge_jar(const Path& jar, std::string_view profile, const PolicyRead& blocked) {
  auto archive = open_jar(jar);
  if (!archive) return {};
  JarFit judged{.meta = read_mod_metadata(*archive), .carried = read_carried_mods(*archive, read_jar_end(jar))};
  // The policy is asked for only once a descriptor was read; without one, `fit` keeps its default.
  if (judged.meta) judged.fit = mod_fit(*judged.meta, judged.carried, profile, blocked());
  return judged;
}

JarFit judge_jar(const Path& jar, std::string_view profile, const BlockedMods& blocked) {
  // The return type is spelt out so that the lambda gives a reference; deduced, it would copy the
  // whole set.
  return judge_jar(jar, profile, [&]() -> const BlockedMods& { return blocked; });
}

// The ids are already in lower case. Of several blocked ones, the first in the set's sorted order
// is given.
std::optional<std::string> first_blocked(const CarriedMods& carried, const BlockedMods& blocked) {
  const auto found = std::ranges::find_if(carried.ids, [&](const auto& id) { return blocked.contains(id); });
  return found == carried.ids.end() ? std::nullopt : std::optional(*found);
}

}  // namespace orvel
