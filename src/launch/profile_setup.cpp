#include "launch/profile_setup.h"

#include "base/digest.h"
#include "base/error.h"
#include "base/scope_exit.h"
#include "logs/log_files.h"
#include "platform/file_system.h"
#include "servers/shared_servers.h"

namespace orvel {
namespace {

constexpr size_t MAX_RUNNING_GAMES = 4;
constexpr std::string_view SERVER_PACKS_NAME = "server-resource-packs";
constexpr size_t BACKUP_NAME_BYTES = 3;

void move_into_backup_folder(const Path& file) {
  const Path backup = fmt::format("{}-backup-{}", file, random_hex(BACKUP_NAME_BYTES));
  create_private_folder(backup);
  ScopeExit remove_backup([&] { attempt([&] { remove_entry(backup); }); });
  move_replacing(file, backup / file.filename());
  remove_backup.dismiss();
}

OutputLogs create_output_logs(const Path& folder) {
  with_context("Could not create game log directory", [&] { create_folders(folder); });
  const auto create = [&](std::string_view name, std::string_view failure) {
    return with_context(failure, [&] { return File::create(folder / name); });
  };
  return {.folder = folder,
          .output = create(STDOUT_LOG_NAME, "Could not create Minecraft stdout log"),
          .errors = create(STDERR_LOG_NAME, "Could not create Minecraft stderr log")};
}

}  // namespace

Path claim_profile(const Path& profile_dir, const RunningGames& games) {
  with_context("Could not create game instance directory", [&] { create_folders(profile_dir); });
  auto canonical = canonical_path(profile_dir);
  const auto running = games.all();
  if (running.size() >= MAX_RUNNING_GAMES) throw Error("You already have four games open.");
  for (const auto& [pid, game] : running) {
    if (game.profile_dir == canonical)
      throw Error("That Minecraft profile is already running. Choose another profile.");
  }
  return canonical;
}

void prepare_server_resource_packs(const Path& profile_dir) {
  const auto path = profile_dir / SERVER_PACKS_NAME;
  const auto entry = inspect_entry(path);
  if (entry && !entry->is_folder() && !entry->is_link()) move_into_backup_folder(path);
  create_folders(path);
}

OutputLogs prepare_profile(const Path& game_dir, const Path& profile_dir) {
  with_context("Could not create game mods directory", [&] { create_folders(profile_dir / "mods"); });
  log_failure("Could not prepare the server resource pack cache", [&] { prepare_server_resource_packs(profile_dir); });
  log_failure("Could not synchronize servers", [&] { sync_servers_for_launch(game_dir, profile_dir); });
  return create_output_logs(profile_dir / LOG_FOLDER_NAME);
}

}  // namespace orvel
