/*
 * Copies the importable entries of the requested parts into one game profile, with launches
 * refused until it is done. Each entry is first copied to a staging folder and then moved to its
 * final name in a single step. `setup_import` sorts the outcomes into copied, skipped and failed,
 * counted by part, and emits its progress before each entry and once at the end.
 */
#include "maintenance/setup_import.h"

#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"
#include "io/staging.h"
#include "maintenance/import_sources.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

// `done` leaves out the entry that is about to start. With two entries the events carry 0 of 2, 1
// of 2 and, without part or name, 2 of 2.
struct SetupProgress {
  size_t done;
  size_t total;
  // Of the entry that comes next.
  std::optional<std::string> part;
  std::optional<std::string> name;

  void fields(auto& field) {
    field("done", done);
    field("total", total);
    field("part", part);
    field("name", name);
  }
};

// An entry whose name is not UTF-8 is still copied, but its progress event carries no name.
std::optional<std::string> display_name(const ImportItem& item) {
  const auto name = item.source.filename().string();
  return is_valid_utf8(name) ? std::optional(name) : std::nullopt;
}

void copy_content(const Path& from, const Path& to) {
  auto source = File::open(from);
  auto copy = File::create_new(to);
  read_chunks(source, [&](std::string_view chunk) { copy.write(chunk); });
}

// Leaves out links, pipes, devices and what has vanished. The system's limit on a path's length bounds the recursion.
void copy_entry_tree(const Path& from, const Path& to) {
  const auto info = inspect_entry(from);
  if (info && info->is_file()) copy_content(from, to);
  if (!info || !info->is_folder()) return;
  create_folders(to);
  for (const auto& name : list_names(from))
    copy_entry_tree(from / name, to / name);
}

// Answers whether the entry was copied.
bool copy_import_entry(const Path& profile, const ImportItem& item) {
  const auto folder = profile_subdir(profile, item.relative.parent_path());
  const auto target = profile / item.relative;
  // This early look saves copying an entry that the profile already has. The move below refuses
  // again, in case the target has appeared during the copy.
  if (inspect_entry(target)) return false;
  const StagingDir staging(folder, ".tmp");
  const auto payload = staging.path() / "payload";
  copy_entry_tree(item.source, payload);
  // A source that has vanished, or is neither a file nor a folder, leaves no payload. It then
  // counts as skipped and not as failed.
  return path_exists(payload) && move_without_replacing(payload, target);
}

}  // namespace

SetupImportResult setup_import(AppHandle& app, RunningGames& games, const std::string& version,
                               const std::vector<std::string>& parts) {
  check_setup_profile(version);
  // Held until the function returns, so it covers the whole copy.
  const auto no_launches = refuse_while_running(games);
  const auto profile = instance_dir(app, version);
  auto items = find_importable(app, version).items;
  std::erase_if(items, [&](const ImportItem& item) { return !is_one_of(item.part, parts); });

  SetupImportResult result{version};
  SetupImportResult::Counts failed;
  for (size_t done = 0; const auto& item : items) {
    app.emit("setup:progress", SetupProgress{done++, items.size(), item.part, display_name(item)});
    // The counter is picked only after the copy has returned. If the copy throws, neither counter
    // moves, and the line below counts the entry as failed.
    const auto copy = [&] { ++(copy_import_entry(profile, item) ? result.copied : result.skipped)[item.part]; };
    if (!log_failure(fmt::format("Could not import {}", item.source), copy)) ++failed[item.part];
  }
  app.emit("setup:progress", SetupProgress{items.size(), items.size()});
  // Left unset when nothing failed, so that the field is omitted.
  if (!failed.empty()) result.failed = failed;
  return result;
}

}  // namespace orvel
