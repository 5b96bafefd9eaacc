/*
 * Finds and measures a profile's content folders, and turns names sent by a page into paths only
 * after checking them. Sizes come from one bounded walk that adds to its caller's total as it
 * goes, so a strict and a forgiving variant can share it.
 */
#include "content/content_folders.h"

#include "base/text.h"
#include "io/names.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

void add_folder_size(const Path& root, uint64_t& total) {
  std::vector<Path> unvisited{root};
  size_t count = 0;
  while (!unvisited.empty()) {
    const auto folder = std::move(unvisited.back());
    unvisited.pop_back();
    for (const auto& name :
         with_context(fmt::format("Could not read {}", folder), [&] { return list_names(folder); })) {
      // Counts files and folders over the whole tree, not per folder.
      if (++count > MAX_CONTENT_ENTRIES) throw Error("This folder contains too many files to scan.");
      const auto info = with_context("Could not read a folder entry", [&] { return inspect_entry(folder / name); });
      if (!info) continue;
      if (info->is_folder()) unvisited.push_back(folder / name);
      // Stops at NO_LIMIT instead of wrapping: with 10 left, a file of 25 bytes adds 10.
      if (info->is_file()) total += std::min(info->size, NO_LIMIT - total);
    }
  }
}

}  // namespace

Path content_dir(const AppHandle& app, std::string_view version, std::string_view folder) {
  // Checked before the path is built, because the version becomes a part of it.
  if (!is_valid_version_id(version)) throw Error("Choose a valid Minecraft profile.");
  const auto path = game_dir(app) / "instances" / version / folder;
  with_context(fmt::format("Could not create {} folder", folder), [&] { create_folders(path); });
  return path;
}

bool is_content_name(std::string_view name) {
  return is_child_name(name) && !contains(name, ":");
}

Path content_entry_path(const Path& folder, std::string_view name) {
  if (!is_content_name(name)) throw Error("That file isn't here.");
  auto path = folder / name;
  if (!path_exists(path)) throw Error("That file isn't here anymore.");
  return path;
}

bool has_extension(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() && ends_with_ignore_case(name, extension);
}

uint64_t last_modified(const EntryInfo& info) {
  // Without the floor, -1 would turn into 18446744073709551615.
  return std::max<int64_t>(info.modified_ms(), 0);
}

uint64_t now_millis(const Clock& clock) {
  return std::max<int64_t>(clock.unix_ms(), 0);
}

uint64_t folder_size(const Path& root) {
  uint64_t total = 0;
  add_folder_size(root, total);
  return total;
}

uint64_t folder_size_so_far(const Path& root) {
  uint64_t total = 0;
  // What was added before a failure stays in `total`.
  attempt([&] { add_folder_size(root, total); });
  return total;
}

}  // namespace orvel
