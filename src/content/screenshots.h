// The gallery of all profiles' screenshots.
#pragma once

#include "bridge/app_handle.h"
#include "io/files.h"

namespace orvel {

struct ScreenshotEntry {
  std::string id;
  Path path;
  std::string name;
  // The profile.
  std::string version;
  uint64_t date = 0;
  uint64_t size = 0;
  // The page of its shared copy, once it was shared through the launcher.
  std::optional<std::string> shared;

  void fields(auto& field) {
    field("id", id);
    field("path", path);
    field("name", name);
    field("version", version);
    field("date", date);
    field("size", size);
    field("shared", shared, Field::omit_empty);
  }
};

// Newest first. From then on the pages may load each listed file, and no other of its folder. Afterwards, off the
// lane, the small copies of pictures that are no longer there as they were go.
std::vector<ScreenshotEntry> screenshots_list(AppHandle& app);

// Visits the files that the gallery lists, with their profiles' names. `root` is where a screenshot's id leads: the
// game's instances folder with no link on the way. Fails when a folder cannot be listed.
void for_each_screenshot(
    const AppHandle& app,
    const std::function<void(const Path& root, std::string_view profile, const FolderEntry& file)>& visit);

// In base64.
std::string screenshots_read(const AppHandle& app, std::string_view id);

// Selects the file in the file manager.
void screenshots_show(AppHandle& app, std::string_view id);

// Moves the file to the trash.
void screenshots_delete(const AppHandle& app, std::string_view id);

// Characters that do not belong in a file name are dropped. Never replaces another file.
std::vector<ScreenshotEntry> screenshots_rename(AppHandle& app, std::string_view id, std::string_view name);

}  // namespace orvel
