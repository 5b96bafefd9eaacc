/*
 * Takes over from an earlier desktop install through files on disk: it writes a readiness marker,
 * consumes a storage file from the same shared folder, and rewrites desktop entries that still
 * start the old program. The functions share no state in memory. Shortcuts are left to a delayed
 * task, which does nothing while the old executable still exists.
 */
#include "maintenance/hand_over.h"

#include "base/text.h"
#include "config/identity.h"
#include "io/files.h"
#include "platform/desktop_entry.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_STORAGE_BYTES = 12 * 1024 * 1024;
constexpr Duration MIGRATION_DELAY = 20s;
// Below the user's data folder.
constexpr std::string_view OLD_EXECUTABLE = "Programs/Orvel Client/Orvel Client";
constexpr std::string_view OLD_SHORTCUT_NAME = "Orvel Client";

// Text that does not parse or is no object gives null; an object without a matching entry gives an
// empty one. Of {"orvel-a": "x", "orvel-b": 1, "c": "y"} only "orvel-a" stays.
Json filter_electron_storage(std::string_view text) {
  const auto entries = attempt([&] { return parse_json(text); });
  if (!entries || !entries->is_object()) return nullptr;
  auto kept = Json::object();
  for (const auto& [key, value] : entries->items()) {
    if (key.starts_with("orvel") && value.is_string()) kept[key] = value;
  }
  return kept;
}

std::vector<Path> old_shortcut_candidates(const KnownFolders& folders) {
  // A pinned taskbar button is the menu's entry.
  std::vector candidates{folders.data_home / "applications" /
                         fmt::format("{}{}", OLD_SHORTCUT_NAME, DESKTOP_ENTRY_EXTENSION)};
  for (const auto& name : attempt([&] { return list_names(folders.desktop); }).value_or(std::vector<std::string>())) {
    if (name.starts_with(OLD_SHORTCUT_NAME) && name.ends_with(DESKTOP_ENTRY_EXTENSION)) {
      candidates.push_back(folders.desktop / name);
    }
  }
  return candidates;
}

// Both tests are needed: the path shows whose shortcut it is, and the missing file that it is
// dead. An entry rewritten to a program that exists no longer qualifies, so a later run leaves it
// alone.
bool names_missing_old_install(const DesktopEntry& entry) {
  const auto program = entry.program();
  return program && contains(ascii_lower(program->string()), ascii_lower(OLD_EXECUTABLE)) && !path_exists(*program);
}

void migrate_shortcut(const Path& path, const Path& executable) {
  auto entry = DesktopEntry::parse(read_file(path));
  if (!names_missing_old_install(entry)) return;
  entry.set_program(executable);
  entry.set_icon(std::string(config::IDENTIFIER));
  // The entry is replaced as a whole, so its executable bit is read from the old file and carried
  // over.
  replace_file(path, entry.text(), is_executable_file(path) ? Access::executable : Access::normal);
}

}  // namespace

void launcher_ready(const AppHandle& app, uint32_t accounts) {
  const Json marker{
      {"accounts", accounts}, {"at", std::max<int64_t>(app.clock.unix_ms(), 0)}, {"version", config::VERSION}};
  const auto folder = shared_data_dir(app);
  create_folders(folder);
  replace_file(folder / "tauri-ready.json", json_text(marker));
}

Json take_electron_storage(const AppHandle& app) {
  const auto path = shared_data_dir(app) / "electron-storage.json";
  Json entries;
  try {
    entries = filter_electron_storage(read_file(path, MAX_STORAGE_BYTES));
  } catch (const Error& failure) {
    // The next start may be able to read it.
    if (!failure.is(std::errc::file_too_large)) return nullptr;
  }
  // Also reached when the text did not parse or the file was over the limit, since neither would
  // improve by the next start; `entries` is then null.
  attempt([&] { remove_entry(path); });
  return entries;
}

void migrate_old_shortcuts(const KnownFolders& folders, const Path& executable) {
  if (path_exists(folders.data_home / OLD_EXECUTABLE)) return;
  for (const auto& path : old_shortcut_candidates(folders))
    attempt([&] { migrate_shortcut(path, executable); });
}

void start_shortcut_migration(AppHandle& app) {
  app.tasks.spawn("Could not update the old shortcuts", [&app](std::stop_token stop) {
    if (app.clock.sleep(MIGRATION_DELAY, stop)) migrate_old_shortcuts(app.folders, executable_path());
  });
}

}  // namespace orvel
