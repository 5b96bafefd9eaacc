/*
 * Keeps the list of picked music files as JSON in the app's data folder and allows those files as
 * assets. A pick filters the chosen files, merges them into the stored list, saves it and then
 * allows them. A restore loads the list and allows what passes the audio test, without saving the
 * result. Both hold the lock from loading to the end.
 */
#include "media/radio_files.h"

#include "base/unicode.h"
#include "io/files.h"
#include "io/names.h"
#include "media/audio_files.h"
#include "settings/dialog_folders.h"
#include "settings/folders.h"
#include "settings/kept_files.h"

namespace orvel {
namespace {

using Paths = std::vector<Path>;

constexpr size_t MAX_PICKED_FILES = 200;
constexpr size_t MAX_STORED_FILES = 600;
// Room for that many of the longest paths, each character escaped.
constexpr uint64_t MAX_LIST_BYTES = 16 << 20;

Path radio_files_path(const AppHandle& app) {
  return app_data_dir(app) / "radio-files.json";
}

Paths first(size_t count, Paths paths) {
  if (paths.size() > count) paths.resize(count);
  return paths;
}

Paths only_audio_files(Paths paths) {
  std::erase_if(paths, [](const Path& path) { return !is_radio_audio_file(path); });
  return paths;
}

// A missing list is empty, and a damaged one is set aside. One that cannot be read fails, so that no pick writes over
// it.
Paths load_radio_files(const AppHandle& app, const Path& list) {
  const auto paths =
      read_kept_file(app, list, MAX_LIST_BYTES, [](const std::string& text) { return parse_record<Paths>(text); });
  return first(MAX_STORED_FILES, paths.value_or(Paths{}));
}

void store_radio_files(const Path& list, const Paths& paths) {
  // All paths are checked before anything is written, so one that JSON text cannot hold fails the
  // whole store and leaves the old list.
  for (const auto& path : paths) {
    if (!is_valid_utf8(path.string())) throw Error("path contains invalid UTF-8 characters");
  }
  create_folders(list.parent_path());
  replace_file(list, json_text(paths));
}

// Picks B, D and stored A, B, C give B, D, A, C. The cut falls on the end of the list: 200 new
// picks before 600 other stored files push out the last 200.
Paths picks_then_others(const Paths& picks, const Paths& stored) {
  auto merged = picks;
  for (const auto& path : stored) {
    if (std::ranges::none_of(picks, [&](const Path& pick) { return same_path(pick, path); })) merged.push_back(path);
  }
  return first(MAX_STORED_FILES, std::move(merged));
}

Paths allow_radio_files(AppHandle& app, Paths paths) {
  auto allowed = only_audio_files(std::move(paths));
  for (const auto& path : allowed)
    app.assets.allow_file(path);
  return allowed;
}

}  // namespace

Paths pick_radio_files(AppHandle& app, RadioFileLock& lock) {
  const FilePrompt prompt{.title = "Add music to Orvel", .filters = {{"Audio", audio_extensions()}}};
  // The cut to 200 comes before the audio filter, so files of other kinds use up places too.
  const auto picks = only_audio_files(
      first(MAX_PICKED_FILES, pick_files(app, {.name = "music", .usual = UsualFolder::music}, prompt)));
  // A pick without audio files leaves the list untouched. The dialog has closed by now, so the
  // lock is not held while the player chooses.
  if (picks.empty()) return {};
  const std::lock_guard held(lock);
  const auto list = radio_files_path(app);
  // Allowing comes after storing, so if loading or storing fails, no file of this pick is allowed.
  store_radio_files(list, picks_then_others(picks, load_radio_files(app, list)));
  return allow_radio_files(app, picks);
}

Paths restore_radio_files(AppHandle& app, RadioFileLock& lock) {
  const std::lock_guard held(lock);
  const auto list = radio_files_path(app);
  // A list that cannot be read counts as empty here, whereas in a pick it is an error.
  return allow_radio_files(app, attempt([&] { return load_radio_files(app, list); }).value_or(Paths{}));
}

}  // namespace orvel
