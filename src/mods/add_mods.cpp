/*
 * Takes each dropped file through its name checks, a size-limited copy staged for the mods folder,
 * and a judgement of that copy before it gets its final name. A rejected file is noted and the
 * loop goes on, but an exception ends the call and leaves the mods added so far in place.
 */
#include "mods/add_mods.h"

#include "mods/mod_policy.h"
#include "mods/mod_switch.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr size_t MAX_DROPPED_MODS = 50;

// The blocked list is passed as a callback, so it is asked for only if the judgement needs it.
ModFit fit_for_profile(const Path& jar_path, std::string_view profile, ModPolicyOnDemand& policy) {
  return judge_jar(jar_path, profile, [&]() -> const BlockedMods& { return policy.blocked(); }).fit;
}

// Answers false when the name is taken.
bool commit_mod_file(const Path& mods_dir, const std::string& name, StagedFile& staged) {
  // The lookup finds a name already taken; the commit, which does not replace, covers a file that
  // appears after it.
  return with_context(fmt::format("Could not copy mod {}", name), [&] {
    if (find_mod_file(mods_dir, name)) return false;
    return staged.commit_without_replacing();
  });
}

ModFit add_mod(const Path& mods_dir, std::string_view profile, ModPolicyOnDemand& policy, IncomingModFile& file) {
  if (!is_enabled_name(file.name)) return ModFit::unfit;
  if (const auto fit = new_name_fit(file.name); fit != ModFit::fits) return fit;
  auto staged = with_context(fmt::format("Could not copy mod {}", file.name),
                             [&] { return file.stage(mods_dir, MAX_MOD_FILE_BYTES); });
  if (!staged) return ModFit::unfit;
  // Judges the staged copy, not the source, so what was judged is what gets committed.
  const auto fit = fit_for_profile(staged->path(), profile, policy);
  if (fit != ModFit::fits) return fit;
  if (!commit_mod_file(mods_dir, file.name, *staged)) return ModFit::unfit;
  remove_disabled_twin(mods_dir, file.name);
  return ModFit::fits;
}

}  // namespace

void ModAddResult::note(const std::string& name, ModFit fit) {
  (fit == ModFit::fits ? added : rejected).push_back(name);
  if (fit == ModFit::blocked) blocked.push_back(name);
  if (fit == ModFit::doubtful) doubtful.push_back(name);
  if (fit == ModFit::misnamed) misnamed.push_back(name);
}

ModAddResult mods_add_files(const AppHandle& app, std::string_view profile, std::vector<IncomingModFile> files) {
  const auto mods_dir = instance_mods_dir(app, profile);
  ModPolicyOnDemand policy(app);
  ModAddResult result;
  size_t count = 0;
  for (auto& file : files) {
    // From the 51st file on, nothing is staged or read: the file is just noted as unfit.
    result.note(file.name, ++count <= MAX_DROPPED_MODS ? add_mod(mods_dir, profile, policy, file) : ModFit::unfit);
  }
  result.mods = list_mods(app, profile);
  return result;
}

}  // namespace orvel
