/*
 * Lists, reads, shows, renames and deletes the screenshots of the game's profiles. Listing walks
 * the instances folder and gives each picture an id made of profile and file name; the other
 * operations turn such an id back into a path with `resolve_screenshot` before they touch the
 * file. A picture's thumbnail and shared link are kept apart from it, so deleting and renaming
 * look after both: the thumbnail goes before the file moves, the link follows once the move has
 * worked.
 */
#include "content/screenshots.h"

#include "base/encoding.h"
#include "base/text.h"
#include "base/unicode.h"
#include "content/content_folders.h"
#include "content/screenshot_id.h"
#include "content/screenshot_links.h"
#include "content/screenshot_thumbnails.h"
#include "content/thumbnail_sweep.h"
#include "platform/trash.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// Counted in characters after decoding, not in bytes, and without the suffix that is added later.
constexpr size_t MAX_NAME_CHARS = 80;
constexpr std::u32string_view NAME_PUNCTUATION = U" ()-.[]_";

// A profile without a screenshots folder gives an empty list. Trouble with inspecting or listing
// one is an error that names the profile.
std::vector<FolderEntry> list_screenshots_folder(const FolderEntry& profile) {
  const auto folder = profile.path / SCREENSHOTS_FOLDER;
  const bool is_there = with_context(fmt::format("Could not inspect screenshots for {}", profile.name),
                                     [&] { return is_real_folder(folder); });
  if (!is_there) return {};
  return with_context(fmt::format("Could not list screenshots for {}", profile.name),
                      [&] { return list_folder(folder); });
}

ScreenshotEntry describe_screenshot(const std::string& profile, const FolderEntry& file) {
  const auto name = utf8_lossy(file.name);
  return {.id = screenshot_id(profile, name),
          .path = file.path,
          .name = name,
          .version = profile,
          .date = last_modified(file.info),
          .size = file.info.size};
}

// Works on decoded characters, so the cut cannot split a multi-byte one. Dropping comes before
// cutting, so dropped characters do not use up the limit: "a/b:c" becomes "abc" and counts as
// three.
std::string sanitize_screenshot_name(std::string_view text) {
  auto characters = decode_utf8(text);
  std::erase_if(characters, [](char32_t c) { return !is_alphanumeric(c) && !is_one_of(c, NAME_PUNCTUATION); });
  return encode_utf8(characters.substr(0, MAX_NAME_CHARS));
}

std::string file_name_for(std::string_view wish) {
  auto stem = trim(wish);
  // A loop, so that a wish that already ends in the suffix, even twice, gets it just once in the
  // end.
  while (stem.ends_with(PNG_SUFFIX))
    stem.remove_suffix(PNG_SUFFIX.size());
  auto name = sanitize_screenshot_name(stem);
  if (trim(name).empty()) throw Error("Give the screenshot a name with letters or numbers.");
  return name.append(PNG_SUFFIX);
}

}  // namespace

void for_each_screenshot(
    const AppHandle& app,
    const std::function<void(const Path& root, std::string_view profile, const FolderEntry& file)>& visit) {
  const auto instances = game_dir(app) / "instances";
  const auto profiles = with_context("Could not list game instances", [&] { return list_folder(instances); });
  if (profiles.empty()) return;
  // The resolved path goes to the visitor beside the entries, whose own paths still start at the
  // unresolved folder.
  const auto root = with_context("Could not resolve game instances", [&] { return canonical_path(instances); });
  for (const auto& profile : profiles) {
    // Loose files and folders that are not named like a version are no profiles and are passed
    // over.
    if (!profile.info.is_folder() || !is_valid_version_id(profile.name)) continue;
    for (const auto& file : list_screenshots_folder(profile)) {
      if (file.info.is_file() && has_extension(file.name, PNG_SUFFIX)) visit(root, profile.name, file);
    }
  }
}

std::vector<ScreenshotEntry> screenshots_list(AppHandle& app) {
  // Read once for the whole listing; each screenshot then looks itself up by its id.
  const auto links = shared_screenshot_links(app);
  std::vector<ScreenshotEntry> screenshots;
  for_each_screenshot(app, [&](const Path&, std::string_view profile, const FolderEntry& file) {
    app.assets.allow_file(file.path);
    auto& screenshot = screenshots.emplace_back(describe_screenshot(std::string(profile), file));
    if (const auto link = links.find(screenshot.id); link != links.end()) screenshot.shared = link->second;
  });
  // Looks again for itself, so that the listing waits for none of it.
  sweep_thumbnails_later(app);
  // Descending by date. Pictures with equal dates keep the order in which they were visited.
  std::ranges::stable_sort(screenshots, std::greater(), &ScreenshotEntry::date);
  return screenshots;
}

std::string screenshots_read(const AppHandle& app, std::string_view id) {
  const auto file = resolve_screenshot(app, id);
  return base64_encode(
      with_context(fmt::format("Could not read screenshot {}", file), [&] { return read_file(file); }));
}

void screenshots_show(AppHandle& app, std::string_view id) {
  const auto file = resolve_screenshot(app, id);
  with_context("Could not show screenshot", [&] { app.desktop.opener.reveal(file); });
}

void screenshots_delete(const AppHandle& app, std::string_view id) {
  const auto file = resolve_screenshot(app, id);
  // Must come before the move: a thumbnail's name depends on the picture's size and time, which
  // can be read only while the file is still at its path.
  forget_thumbnail(app, file);
  with_context("Could not move screenshot to trash", [&] { move_to_trash(app.folders, file); });
  // Reached only when the picture has gone to the trash, so a failed delete keeps its link. By now
  // the deletion is done, and trouble with the link should not make it look failed.
  log_failure("Could not forget the screenshot's shared link", [&] { keep_shared_link(app, id, std::nullopt); });
}

std::vector<ScreenshotEntry> screenshots_rename(AppHandle& app, std::string_view id, std::string_view name) {
  const auto file = resolve_screenshot(app, id);
  const auto target = file.parent_path() / file_name_for(name);
  const auto move = [&] { return move_without_replacing(file, target); };
  // The same name again changes nothing. Without this return the file would be in its own way and
  // count as a name already taken.
  if (target == file) return screenshots_list(app);
  forget_thumbnail(app, file);
  if (!with_context("Could not rename screenshot", move)) throw Error("A screenshot with that name already exists.");
  // The profile is the part of the old id before the first slash. The name comes from the target,
  // not from the wish, because cleaning may have altered it.
  const auto renamed = screenshot_id(id.substr(0, id.find('/')), target.filename().string());
  log_failure("Could not move the screenshot's shared link", [&] { move_shared_link(app, id, renamed); });
  return screenshots_list(app);
}

}  // namespace orvel
