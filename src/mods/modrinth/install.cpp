/*
 * Installs a requested mod and then works through the projects it requires, using a stack and a
 * set of those already seen. For each project it picks the newest fitting version, downloads the
 * jar into a staging folder, judges it there and only then moves it among the mods. `Installation`
 * keeps the target, policy and client for the whole call and gathers the result. An error ends the
 * run, but leaves the projects placed before it.
 */
#include "mods/modrinth/install.h"

#include "base/text.h"
#include "downloads/downloads.h"
#include "mods/mod_fit.h"
#include "mods/mod_policy.h"
#include "mods/mod_switch.h"
#include "mods/modrinth/client.h"
#include "mods/modrinth/placement.h"
#include "profiles/profile_folders.h"
#include "profiles/profile_name.h"

namespace orvel {
namespace {

// Counts the requested mod as well, so at most seven dependencies are visited. Those still waiting
// after that are left out without an error.
constexpr size_t MAX_INSTALL_PROJECTS = 8;
// A Fabric library whose builds run on any Minecraft version, though Modrinth lists them only for some.
constexpr std::string_view VERSION_INDEPENDENT_PROJECT = "Ha28R6CL";

struct WantedProject {
  std::string project;
  std::optional<std::string> icon;
  // Set only for the requested project, never for its dependencies.
  std::optional<std::string> expected_id;
  bool is_dependency = false;
};

// Checks what Modrinth says about the file before any download: a size from 1 byte up to the
// limit, a name that mods may have and a SHA-1 to compare with.
ModrinthFile checked_mod_file(const ModrinthVersion& version) {
  auto file = version.main_file();
  if (!file) throw Error("Modrinth didn't provide a downloadable mod file.");
  if (file->size == 0 || file->size > MAX_MOD_FILE_BYTES) throw Error("The Modrinth file exceeds the 64 MB mod limit.");
  if (new_name_fit(file->filename) == ModFit::misnamed) {
    throw Error(
        "Modrinth's file {} can't be installed under its name: a mod's file name can only have letters, digits, "
        "spaces and ! & ' ( ) + , - . [ ] _.",
        file->filename);
  }
  validate_new_mod_file_name(file->filename);
  if (!valid_sha1(file->hashes)) throw Error("Modrinth didn't provide a valid SHA-1 checksum.");
  // Sources are kept by base name, and a mod arrives switched on.
  file->filename = std::string(strip_disabled_suffix(file->filename));
  return *file;
}

void check_mod_id(const std::optional<ModMeta>& meta, std::string_view expected_id) {
  if (meta && equals_ignore_case(meta->id, expected_id)) return;
  throw Error("The Modrinth project did not contain the requested mod ID {}.", expected_id);
}

class Installation {
 public:
  // The policy is fetched once, so every project of the call is judged by the same list.
  Installation(AppHandle& app, DownloadState& downloads, std::string_view profile)
      : app_(app),
        downloads_(downloads),
        profile_(profile),
        target_(profile_game_and_loader(profile)),
        mods_dir_(instance_mods_dir(app, profile)),
        blocked_(fetch_mod_policy(app)),
        client_(modrinth_client(app)) {}

  // Moves the result out at the end, so an `Installation` serves one run.
  ModInstallResult run(WantedProject requested) {
    // A damaged mods file should fail the call before anything is downloaded.
    read_mod_profiles(mods_dir_);
    pending_.push_back(std::move(requested));
    std::set<std::string> seen;
    while (!pending_.empty() && seen.size() < MAX_INSTALL_PROJECTS) {
      const auto wanted = std::move(pending_.back());
      pending_.pop_back();
      // A project is marked as seen before its visit, so a circle ends: if A requires B and B
      // requires A, the second A is dropped. Repeats don't count toward the limit.
      if (seen.insert(wanted.project).second) visit(wanted);
    }
    result_.mods = list_mods(app_, profile_);
    return std::move(result_);
  }

 private:
  // A dependency that is already there is noted but not updated, and its own dependencies aren't
  // followed. The requested project skips this test, which is how installing it again updates it.
  void visit(const WantedProject& wanted) {
    if (wanted.is_dependency) {
      if (const auto present = find_installed_project(mods_dir_, wanted.project)) return note_file(*present);
    }
    const auto version = newest_version(wanted.project);
    // A dependency without a fitting build is passed over, while the same lack in the requested
    // mod is an error.
    if (!version && wanted.is_dependency) return;
    if (!version) throw Error("There's no build of this mod for {}.", target_.game);

    install(wanted, *version);
    // Dependencies that are optional or name no project are ignored. The last one pushed is
    // visited first: if A requires B and then C, C and its dependencies come before B.
    for (const auto& [project_id, type] : version->dependencies) {
      if (project_id && type == "required") pending_.push_back({.project = *project_id, .is_dependency = true});
    }
  }

  // The normal search asks for both loader and game version. Only for the one named project on
  // Fabric is an empty answer followed by a search without the game version.
  std::optional<ModrinthVersion> newest_version(std::string_view project) const {
    auto version = modrinth_project_versions(client_, project, {target_.loader, target_.game});
    if (version || target_.loader != "fabric" || project != VERSION_INDEPENDENT_PROJECT) return version;
    return modrinth_project_versions(client_, project, {.loader = target_.loader});
  }

  void install(const WantedProject& wanted, const ModrinthVersion& version) {
    const auto file = checked_mod_file(version);
    // Apart from the mods until it has passed every check, so that a refused jar costs the player nothing.
    const StagingDir staging(mods_dir_, ".tmp");
    const auto jar = staging.path() / file.filename;
    download_batch(app_, downloads_, "Downloading mod",
                   {{.url = file.url, .path = jar, .size = file.size, .sha1 = valid_sha1(file.hashes)}});

    const auto judged = judge_jar(jar, profile_, blocked_);
    const auto& meta = judged.meta;
    // Comes before the general test for metadata, so a jar without any is reported as not holding
    // the requested mod id.
    if (wanted.expected_id) check_mod_id(meta, *wanted.expected_id);
    // The policy names mods by their ids, so a jar that does not say its own cannot pass it.
    if (!meta) throw Error("Orvel can't tell which mod {} is, so it wasn't installed.", file.filename);
    if (const auto doubt = judged.carried.doubt()) throw Error("{} {}, so it wasn't installed.", file.filename, *doubt);
    check_allowed(*meta, judged.carried);
    // A caller that names a mod id wants a missing mod added, so a file name already in use is an
    // error, not an update.
    if (wanted.expected_id && has_mod_named(mods_dir_, file.filename)) throw mod_already_exists(file.filename);

    // Records the project id from Modrinth's answer, as `wanted.project` may be a slug.
    // Dependencies are named by id, and `find_installed_project` compares them with this record.
    place_modrinth_mod(mods_dir_, jar, {version.project_id, version.id, wanted.icon}, meta->id);
    result_.installed.push_back(meta->name);
    note_file(file.filename);
  }

  // Checks the jar's own mod and the mods packed inside it, since a blocked mod could otherwise
  // come in with an allowed one. The lookup uses lower case.
  void check_allowed(const ModMeta& meta, const CarriedMods& carried) const {
    if (meta.loader != mod_profile_loader(profile_)) throw Error("Modrinth returned a mod for a different loader.");
    if (blocked_.contains(ascii_lower(meta.id))) throw Error("{} isn't allowed on Orvel.", meta.name);
    if (const auto id = first_blocked(carried, blocked_)) {
      throw Error("{} carries {}, which isn't allowed on Orvel.", meta.name, *id);
    }
  }

  // A project that was asked for by its slug can come up again under its id.
  void note_file(const std::string& name) {
    if (!is_one_of(name, result_.files)) result_.files.push_back(name);
  }

  AppHandle& app_;
  DownloadState& downloads_;
  const std::string profile_;
  const GameAndLoader target_;
  const Path mods_dir_;
  const BlockedMods blocked_;
  const ModrinthClient client_;
  // A stack: a mod's own dependencies come before its siblings.
  std::vector<WantedProject> pending_;
  ModInstallResult result_;
};

}  // namespace

ModInstallResult install_modrinth_mod(AppHandle& app, DownloadState& downloads, std::string_view profile,
                                      std::string_view project, std::optional<std::string> icon,
                                      std::optional<std::string> expected_id) {
  return Installation(app, downloads, profile).run({std::string(project), std::move(icon), std::move(expected_id)});
}

}  // namespace orvel
