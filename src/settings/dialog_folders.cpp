/*
 * Shows the desktop's file dialogs and keeps, for each kind, the folder of the last choice. A pick
 * gets its start from `dialog_start`, shows the dialog and passes the answer to
 * `remember_dialog_choice`, which stores it under the kind's name in one JSON map. The lock covers
 * only the use of that file, so an open dialog does not hold up another.
 */
#include "settings/dialog_folders.h"

#include <map>
#include <mutex>

#include "base/json_record.h"
#include "base/task_pool.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view FOLDERS_FILE = "dialog-folders.json";
// A longer file fails to be read, and then counts as damaged.
constexpr uint64_t MAX_FILE_BYTES = 64 * 1024;

using KindFolders = std::map<std::string, std::string>;

// Two dialogs may answer at once, and each rewrites the whole file.
std::mutex FILE_MUTEX;

Path folders_file(const AppHandle& app) {
  return app_data_dir(app) / FOLDERS_FILE;
}

// A damaged or missing file only means that no dialog has a last folder.
KindFolders read_kind_folders(const AppHandle& app) {
  const auto read = [&] {
    const auto text = read_file_if_exists(folders_file(app), MAX_FILE_BYTES);
    return text ? parse_record<KindFolders>(*text) : KindFolders{};
  };
  return attempt(read).value_or(KindFolders{});
}

Path usual_folder(const AppHandle& app, UsualFolder usual) {
  switch (usual) {
    case UsualFolder::downloads:
      return app.folders.downloads;
    case UsualFolder::music:
      return app.folders.music;
    case UsualFolder::home:
      break;
  }
  return app.folders.home;
}

// Overwrites a folder that the caller may have set in the prompt.
FilePrompt starting(const AppHandle& app, const DialogKind& kind, FilePrompt prompt) {
  prompt.folder = dialog_start(app, kind);
  return prompt;
}

std::optional<Path> remembered(const AppHandle& app, const DialogKind& kind, std::optional<Path> chosen) {
  // A dialog that ends without a choice leaves the stored folder as it was.
  if (chosen) remember_dialog_choice(app, kind, *chosen);
  return chosen;
}

}  // namespace

// A choice that cannot be kept costs only the next dialog's start.
void remember_dialog_choice(const AppHandle& app, const DialogKind& kind, const Path& chosen) {
  // Choosing `/games/packs/a.zip` keeps `/games/packs`. A chosen folder is treated alike, so
  // `/games/packs` keeps `/games`.
  const auto folder = chosen.parent_path();
  // A relative folder would mean another place once the working folder differs.
  if (folder.empty() || !folder.is_absolute()) return;
  // Taken before the read, since a map read earlier could lack what another dialog has just
  // stored, and writing it back would lose that.
  const std::lock_guard lock(FILE_MUTEX);
  auto folders = read_kind_folders(app);
  folders[std::string(kind.name)] = folder.string();
  log_failure("Could not keep the dialog's folder", [&] {
    create_folders(app_data_dir(app));
    replace_file(folders_file(app), pretty_json(folders));
  });
}

Path dialog_start(const AppHandle& app, const DialogKind& kind) {
  const auto folders = [&] {
    // The lock ends with this lambda, so the checks of folders on disk below run without it.
    const std::lock_guard lock(FILE_MUTEX);
    return read_kind_folders(app);
  }();
  const auto last = folders.find(std::string(kind.name));
  // The folder may have gone since it was stored, and the file's text may hold anything, so both
  // are checked at each start.
  if (last != folders.end() && Path(last->second).is_absolute() && is_folder(last->second)) return last->second;
  const auto usual = usual_folder(app, kind.usual);
  // The home folder is the last resort and is answered unchecked.
  return is_folder(usual) ? usual : app.folders.home;
}

std::optional<Path> pick_file(const AppHandle& app, const DialogKind& kind, FilePrompt prompt) {
  // Lives until the function returns, so it spans both the dialog and the storing of the choice.
  const WaitingForPlayer waiting;
  return remembered(app, kind, app.desktop.dialogs.pick_file(starting(app, kind, std::move(prompt))));
}

std::vector<Path> pick_files(const AppHandle& app, const DialogKind& kind, FilePrompt prompt) {
  const WaitingForPlayer waiting;
  auto chosen = app.desktop.dialogs.pick_files(starting(app, kind, std::move(prompt)));
  // The first file stands for them all: only its folder is kept.
  if (!chosen.empty()) remember_dialog_choice(app, kind, chosen.front());
  return chosen;
}

std::optional<Path> pick_folder(const AppHandle& app, const DialogKind& kind, FilePrompt prompt) {
  const WaitingForPlayer waiting;
  return remembered(app, kind, app.desktop.dialogs.pick_folder(starting(app, kind, std::move(prompt))));
}

std::optional<Path> save_file(const AppHandle& app, const DialogKind& kind, FilePrompt prompt) {
  const WaitingForPlayer waiting;
  return remembered(app, kind, app.desktop.dialogs.save_file(starting(app, kind, std::move(prompt))));
}

}  // namespace orvel
