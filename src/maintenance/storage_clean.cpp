#include "maintenance/storage_clean.h"

#include "content/thumbnail_sweep.h"
#include "maintenance/storage_walk.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// False when the entry has gone, or when any step of its path is a link.
bool is_canonical(const Path& path) {
  try {
    return canonical_path(path) == path;
  } catch (const Error& failure) {
    if (!failure.is_not_found()) throw;
    return false;
  }
}

// Looks again first: since the walk saw it, the file may have been written to, or a folder swapped for a link.
uint64_t remove_if_still_cleanable(const FolderEntry& file, std::string_view log_folder, int64_t now_ms) {
  const auto fresh = inspect_entry(file.path);
  if (!fresh || !fresh->is_file() || !is_cleanable_log({file.name, file.path, *fresh}, log_folder, now_ms)) return 0;
  return is_canonical(file.path) && remove_entry(file.path) ? fresh->size : 0;
}

uint64_t clean_old_logs(const Path& game, int64_t now_ms) {
  if (!inspect_target(game)) return 0;
  uint64_t removed = 0;
  for (const auto& profile : list_instance_dirs(canonical_path(game))) {
    for (const auto log_folder : {LOGS_FOLDER, CRASH_REPORTS_FOLDER}) {
      for_each_file_below(profile.path / log_folder, [&](const FolderEntry& file) {
        if (is_cleanable_log(file, log_folder, now_ms)) removed += remove_if_still_cleanable(file, log_folder, now_ms);
      });
    }
  }
  return removed;
}

}  // namespace

uint64_t storage_clean(const AppHandle& app, RunningGames& games) {
  const auto no_launches = refuse_while_running(games);
  const auto game = game_dir(app);
  return with_context("Could not finish cleaning old logs",
                      [&] { return clean_old_logs(game, app.clock.unix_ms()) + clear_stale_thumbnails(app); });
}

}  // namespace orvel
