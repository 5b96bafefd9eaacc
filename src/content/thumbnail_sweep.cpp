/*
 * Finds the thumbnails that match no present screenshot, and removes them or adds up their bytes.
 * A walk over the gallery collects the names its thumbnails would have now, and the stored ones
 * are held against that set. A flag shared by the whole process keeps background sweeps from
 * piling up; the direct calls do not consult it.
 */
#include "content/thumbnail_sweep.h"

#include <atomic>

#include "content/screenshot_id.h"
#include "content/screenshot_thumbnails.h"
#include "content/screenshots.h"

namespace orvel {
namespace {

std::atomic_flag sweeping;

// Fails when any folder of screenshots cannot be listed, so that no copy is taken for stale on a half-seen gallery.
std::vector<FolderEntry> find_stale_thumbnails(const AppHandle& app) {
  // Taken before the walk, or a copy made for a picture that arrives in a folder already passed
  // would count as stale.
  const auto seen_ms = app.clock.unix_ms();
  std::set<std::string> names;
  for_each_screenshot(app, [&](const Path& root, std::string_view profile, const FolderEntry& file) {
    // Built from the resolved root and not from `file.path`: the name depends on the path, and a
    // different spelling would make a current copy look stale.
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

void sweep_thumbnails_later(AppHandle& app) {
  if (sweeping.test_and_set()) return;
  app.tasks.post("Could not remove old small pictures", [&app](std::stop_token) {
    // Clears the flag on every way out, exceptions included. Otherwise one failed sweep would
    // block all later ones until the launcher restarts.
    const struct Done {
      ~Done() { sweeping.clear(); }
    } done;
    clear_stale_thumbnails(app);
  });
}

uint64_t clear_stale_thumbnails(const AppHandle& app) {
  return remove_thumbnails(find_stale_thumbnails(app));
}

uint64_t stale_thumbnail_bytes(const AppHandle& app) {
  return bytes_of(find_stale_thumbnails(app));
}

}  // namespace orvel
