#include "content/thumbnail_sweep.h"

#include <atomic>

#include "content/screenshot_id.h"
#include "content/screenshot_thumbnails.h"
#include "content/screenshots.h"

namespace orvel {
namespace {

std::atomic_flag sweeping;

std::set<std::string> names_of(const std::vector<SeenScreenshot>& seen) {
  std::set<std::string> names;
  for (const auto& screenshot : seen)
    names.insert(thumbnail_name(screenshot.path, screenshot.info));
  return names;
}

// Fails when any folder of screenshots cannot be listed, so that no copy is taken for stale on a half-seen gallery.
std::vector<FolderEntry> find_stale_thumbnails(const AppHandle& app) {
  const auto seen_ms = app.clock.unix_ms();
  std::set<std::string> names;
  for_each_screenshot(app, [&](const Path& root, std::string_view profile, const FolderEntry& file) {
    names.insert(thumbnail_name(root / profile / SCREENSHOTS_FOLDER / file.name, file.info));
  });
  return stale_thumbnails(app, names, seen_ms);
}

uint64_t bytes_of(const std::vector<FolderEntry>& files) {
  uint64_t bytes = 0;
  for (const auto& file : files)
    bytes += file.info.size;
  return bytes;
}

}  // namespace

void sweep_thumbnails_later(AppHandle& app, std::vector<SeenScreenshot> seen, int64_t seen_ms) {
  if (sweeping.test_and_set()) return;
  app.tasks.post("Could not remove old small pictures", [&app, seen = std::move(seen), seen_ms](std::stop_token) {
    const struct Done {
      ~Done() { sweeping.clear(); }
    } done;
    remove_thumbnails(stale_thumbnails(app, names_of(seen), seen_ms));
  });
}

uint64_t clear_stale_thumbnails(const AppHandle& app) {
  return remove_thumbnails(find_stale_thumbnails(app));
}

uint64_t stale_thumbnail_bytes(const AppHandle& app) {
  return bytes_of(find_stale_thumbnails(app));
}

}  // namespace orvel
