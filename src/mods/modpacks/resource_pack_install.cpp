/*
 * Finds the newest Modrinth build of a resource pack for the profile's Minecraft version,
 * downloads it into a staged file and gives it its final name last. The lock against running games
 * is taken first and held until the return, so the folder isn't changed under a game.
 */
#include "mods/modpacks/resource_pack_install.h"

#include "mods/modpacks/pack_download.h"
#include "mods/modpacks/pack_files.h"
#include "mods/modpacks/pack_path.h"
#include "mods/modrinth/client.h"
#include "profiles/profile_folders.h"
#include "profiles/profile_name.h"

namespace orvel {
namespace {

ModrinthFile newest_pack_file(const AppHandle& app, std::string_view project, const std::string& game) {
  const auto answer = modrinth_client(app).versions(project, {.game = game});
  answer.require_ok();
  const auto version = parse_first_version(answer.body);
  if (!version) throw Error("No resource pack build for this Minecraft version.");
  const auto file = version->main_file();
  if (!file) throw Error("Modrinth did not provide a pack file.");
  return *file;
}

}  // namespace

std::string install_resource_pack(const AppHandle& app, RunningGames& games, std::string_view profile,
                                  std::string_view project) {
  const auto lock = refuse_while_running(games);
  if (!is_valid_modrinth_id(project)) throw Error("Choose a valid Modrinth resource pack.");
  const auto file = newest_pack_file(app, project, profile_game_and_loader(profile).game);
  const auto relative = pack_relative_path("resourcepacks/" + file.filename);
  if (!relative) throw Error("Invalid resource pack file name.");

  const auto target = profile_subdir(instance_dir(app, profile), relative->parent_path()) / file.filename;
  if (path_taken(target)) throw Error("A resource pack with that name already exists.");
  StagedFile pack(target);
  download_pack_file({file.url, file.size, file.hashes}, pack.file(), app.quitting());
  // Read from the staged file, so a download that is no resource pack is refused before it gets
  // its final name.
  if (!read_pack_mcmeta(pack.path())) throw Error("The download is missing a resource pack manifest.");
  // The name was free before the download, but another file may have taken it since, so replacing
  // is refused here too.
  persist_pack(pack, /*may_replace=*/false);
  return file.filename;
}

}  // namespace orvel
