/*
 * Builds screenshot ids and turns them back into paths. Resolving checks the id's shape as text
 * first, and only then asks the file system where the path really leads, refusing any place other
 * than the one the id spells out.
 */
#include "content/screenshot_id.h"

#include "base/text.h"
#include "content/content_folders.h"
#include "io/names.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view NOT_A_SCREENSHOT = "That file isn't a game screenshot.";

Path parse_screenshot_id(std::string_view id) {
  // Both kinds of slash are brought to one, so the checks below see the same parts however the id
  // was written.
  const auto text = replace_all(id, "\\", "/");
  const auto path = text.starts_with("./") ? std::nullopt : safe_relative_path(text);
  if (!path || !has_extension(path->filename().string(), PNG_SUFFIX)) throw Error("Invalid screenshot path.");
  // For "1.8.9/screenshots/a.png" the folder is "1.8.9/screenshots": its last part must be the
  // screenshots folder and the rest, "1.8.9", a valid version id.
  const auto folder = path->parent_path();
  if (folder.filename() != SCREENSHOTS_FOLDER || !is_valid_version_id(folder.parent_path().generic_string())) {
    throw Error(NOT_A_SCREENSHOT);
  }
  return *path;
}

}  // namespace

std::string screenshot_id(std::string_view profile, std::string_view name) {
  return fmt::format("{}/{}/{}", profile, SCREENSHOTS_FOLDER, name);
}

Path resolve_screenshot(const AppHandle& app, std::string_view id) {
  const auto relative = parse_screenshot_id(id);
  const auto instances = game_dir(app) / "instances";
  // The root is made canonical on its own, so a link above or at the instances folder is allowed.
  // A link below it makes `file` differ from `root / relative` and is refused.
  const auto root = with_context("Could not resolve game instances", [&] { return canonical_path(instances); });
  auto file = with_context("Could not find screenshot", [&] { return canonical_path(root / relative); });
  if (!same_path(file, root / relative) || !is_plain_file(file)) throw Error(NOT_A_SCREENSHOT);
  return file;
}

}  // namespace orvel
