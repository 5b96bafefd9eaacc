/*
 * Finds the enabled mods that need a given one. mods_dependents reads the dependencies of each
 * candidate from its jar, and collect_dependents then spreads from the target's id to whatever
 * requires it, until nothing more is added. Ids are compared in ASCII lower case.
 */
#include "mods/mod_dependents.h"

#include "base/text.h"
#include "mods/mod_list.h"
#include "mods/mod_metadata.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

struct Candidate {
  // Refers into the caller's mod list, which must stay alive and unmoved while candidates are in
  // use.
  const ModEntry& mod;
  std::vector<std::string> required_ids;
  bool listed = false;

  bool requires_any(const std::set<std::string>& lower_case_ids) const {
    return std::ranges::any_of(required_ids, [&](const auto& id) { return lower_case_ids.contains(ascii_lower(id)); });
  }
};

// Repeats until a pass adds nothing. With target A, C requiring B and B requiring A, in the order
// C, B: the first pass lists B, the second C, and the third ends it. `listed` lets each mod in
// once, so circular requirements end too.
std::vector<ModDependent> collect_dependents(const ModEntry& target, std::vector<Candidate> candidates) {
  std::set<std::string> affected_ids{ascii_lower(target.id)};
  std::vector<ModDependent> dependents;
  for (bool grew = true; std::exchange(grew, false);) {
    for (auto& candidate : candidates) {
      if (candidate.listed || !candidate.requires_any(affected_ids)) continue;
      dependents.push_back({candidate.mod.file, candidate.mod.name});
      affected_ids.insert(ascii_lower(candidate.mod.id));
      candidate.listed = true;
      grew = true;
    }
  }
  return dependents;
}

}  // namespace

std::vector<ModDependent> mods_dependents(const AppHandle& app, std::string_view profile, std::string_view file) {
  validate_mod_file_name(file);
  instance_dir(app, profile);
  const auto mods = list_mods(app, profile);
  const auto target = std::ranges::find(mods, file, &ModEntry::file);
  if (target == mods.end()) throw Error("That mod no longer exists.");

  std::vector<Candidate> candidates;
  for (const auto& mod : mods) {
    if (mod.enabled && mod.file != file) candidates.push_back({mod, read_mod_dependencies(mod.path, mod.id)});
  }
  return collect_dependents(*target, std::move(candidates));
}

}  // namespace orvel
