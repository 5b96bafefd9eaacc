/*
 * Copies the jars of another launcher's instance into a profile's mods folder and reports for each
 * one how it fared. mods_import_launcher takes the lock, refuses during a bisect and fetches the
 * policy; import_launcher_mods then finds the instance, checks its game version and passes each
 * jar to import_jar. A jar that does not fit is noted and the rest go on, whereas a thrown error
 * ends the whole import and leaves the jars copied so far in place.
 */
#include "mods/launcher_import.h"

#include "base/unicode.h"
#include "io/names.h"
#include "mods/bisect/session.h"
#include "mods/mod_policy.h"
#include "mods/other_launchers.h"
#include "profiles/profile_folders.h"
#include "profiles/profile_name.h"

namespace orvel {
namespace {

constexpr size_t MAX_IMPORTED_MODS = 400;

// Searches a fresh list of instances, so a path sent by the page is used only to choose among
// them. The caller goes on with the instance's own path, not the page's text.
LauncherInstance find_instance(const AppHandle& app, const Path& source) {
  for (auto& instance : mods_launchers(app.folders)) {
    // The page knows the path only as valid UTF-8.
    if (same_path(utf8_lossy(instance.path.string()), source)) return instance;
  }
  throw Error("Choose a mod folder detected by Orvel.");
}

// Answers false when the source has grown beyond the limit.
bool copy_capped(const Path& source, StagedFile& copy) {
  try {
    copy.write(read_file(source, MAX_MOD_FILE_BYTES));
    return true;
  } catch (const Error& error) {
    // Only growth counts as an answer; any other read error is thrown on and ends the import.
    if (!error.is(std::errc::file_too_large)) throw;
    return false;
  }
}

// The cheap checks of name, presence, type and size come first, so that a jar is opened only after
// passing them. Nothing appears under the final name until the commit.
ModFit import_jar(const FolderEntry& jar, const Path& mods_dir, std::string_view profile, const BlockedMods& blocked) {
  const auto fit = [&](const Path& path) { return judge_jar(path, profile, blocked).fit; };
  if (const auto name_fit = new_name_fit(jar.name); name_fit != ModFit::fits) return name_fit;
  if (find_mod_file(mods_dir, jar.name)) return ModFit::unfit;
  if (!jar.info.is_file() || jar.info.size > MAX_MOD_FILE_BYTES) return ModFit::unfit;
  if (const auto source_fit = fit(jar.path); source_fit != ModFit::fits) return source_fit;

  // The other launcher may be changing the source, so the copy is judged again.
  StagedFile copy(mods_dir / jar.name);
  if (!copy_capped(jar.path, copy)) return ModFit::unfit;
  if (const auto copy_fit = fit(copy.path()); copy_fit != ModFit::fits) return copy_fit;
  with_context("failed to persist temporary file", [&] {
    // The name was free at the check above, but another program may have taken it since; that file
    // is kept and the import fails.
    if (!copy.commit_without_replacing()) throw Error(std::make_error_code(std::errc::file_exists));
  });
  return ModFit::fits;
}

}  // namespace

ModAddResult mods_import_launcher(const AppHandle& app, RunningGames& games, std::string_view profile,
                                  const Path& source) {
  // Held until the return, so it covers fetching the policy and all the copying.
  const auto lock = refuse_while_running(games);
  refuse_while_bisecting(app, profile, "Stop testing mods before importing files.");
  return import_launcher_mods(app, profile, source, fetch_mod_policy(app));
}

ModAddResult import_launcher_mods(const AppHandle& app, std::string_view profile, const Path& source,
                                  const BlockedMods& blocked) {
  const auto instance = find_instance(app, source);
  const auto game = profile_game_and_loader(profile).game;
  // An instance whose game version is unknown is let through. One for 1.20.1 is refused for a 1.21
  // profile.
  if (instance.mc && instance.mc != game) {
    throw Error("Choose a profile with Minecraft {} to import these mods.", *instance.mc);
  }

  const auto mods_dir = profile_subdir(instance_dir(app, profile), "mods");
  ModAddResult result;
  size_t count = 0;
  for (const auto& jar : list_jar_entries(instance.path)) {
    // Every entry counts, including those that turn out unfit. The 400th is still tried; the 401st
    // is noted as unfit without being opened.
    const auto fit = ++count <= MAX_IMPORTED_MODS ? import_jar(jar, mods_dir, profile, blocked) : ModFit::unfit;
    result.note(utf8_lossy(jar.name), fit);
  }
  // Listed after the copying, so that the answer includes the new jars.
  result.mods = list_mods(app, profile);
  return result;
}

}  // namespace orvel
