#include "content/screenshot_thumbnails.h"

#include <semaphore>

#include "base/digest.h"
#include "base/text.h"
#include "content/screenshot_id.h"
#include "io/files.h"
#include "io/image_scale.h"
#include "io/image_shade.h"
#include "io/png.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr uint32_t THUMBNAIL_WIDTH = 480;
// The gallery writes each tile's caption over the bottom of its picture. The shade that keeps the caption readable is
// part of the picture: drawn by the page over every tile, it cost each frame of a scroll as much as the pictures did.
constexpr BottomShade CAPTION_SHADE{.from = 0.62, .strength = 0.8};
// Part of each copy's name, so that copies made before the shade are not shown without it.
constexpr std::string_view THUMBNAIL_KIND = "shaded";
constexpr uint64_t MAX_SCREENSHOT_BYTES = 64ULL << 20;
// Enough for a picture of some 8,000 by 4,000 pixels.
constexpr uint64_t MAX_PIXEL_BYTES = 128ULL << 20;
// A scrolled gallery asks for dozens at once, and each full picture takes its megabytes while it is scaled.
constexpr std::ptrdiff_t MAKERS = 3;
std::counting_semaphore<MAKERS> makers(MAKERS);

class MakerTurn {
 public:
  MakerTurn() { makers.acquire(); }
  MakerTurn(const MakerTurn&) = delete;
  ~MakerTurn() { makers.release(); }
};

Path thumbnails_dir(const AppHandle& app) {
  return app_data_dir(app) / "thumbnails";
}

std::optional<Path> thumbnail_path(const AppHandle& app, const Path& screenshot) {
  const auto info = inspect_entry(screenshot);
  if (!info) return std::nullopt;
  return thumbnails_dir(app) / thumbnail_name(screenshot, *info);
}

// Only what this room names so; whatever else is in the folder is not its own.
bool is_thumbnail(const FolderEntry& entry) {
  constexpr size_t DIGEST_CHARS = 64;
  const std::string_view name = entry.name;
  return entry.info.is_file() && name.size() == DIGEST_CHARS + PNG_SUFFIX.size() && name.ends_with(PNG_SUFFIX) &&
         name.find_first_not_of("0123456789abcdef") == DIGEST_CHARS;
}

// A copy that a sudden end or a full disk left empty or cut short is made again.
bool is_whole_picture(const Path& thumbnail) {
  return attempt([&] { return decode_png(read_file(thumbnail, MAX_SCREENSHOT_BYTES), MAX_PIXEL_BYTES); }).has_value();
}

void make_thumbnail(const Path& screenshot, const Path& thumbnail) {
  const MakerTurn turn;
  const auto picture = decode_png(read_file(screenshot, MAX_SCREENSHOT_BYTES), MAX_PIXEL_BYTES);
  auto small = shrink_to_width(picture, THUMBNAIL_WIDTH);
  shade_bottom(small, CAPTION_SHADE);
  const auto bytes = encode_png(small);
  create_folders(thumbnail.parent_path());
  replace_file(thumbnail, bytes);
}

}  // namespace

Path screenshots_thumbnail(AppHandle& app, std::string_view id) {
  const auto screenshot = resolve_screenshot(app, id);
  const auto thumbnail = thumbnail_path(app, screenshot);
  if (!thumbnail) throw Error(fmt::format("Could not find screenshot: {}", screenshot));
  if (!is_plain_file(*thumbnail) || !is_whole_picture(*thumbnail)) {
    with_context(fmt::format("Could not make a small picture of {}", screenshot),
                 [&] { make_thumbnail(screenshot, *thumbnail); });
  }
  app.assets.allow_file(*thumbnail);
  return *thumbnail;
}

// Named for the file's path, size and time, so that a changed picture gets a new one.
std::string thumbnail_name(const Path& screenshot, const EntryInfo& info) {
  const auto key = fmt::format("{}\n{}\n{}\n{}", screenshot.string(), info.size, info.modified_ns, THUMBNAIL_KIND);
  return digest_hex(Algorithm::sha256, key) + std::string(PNG_SUFFIX);
}

std::vector<FolderEntry> stale_thumbnails(const AppHandle& app, const std::set<std::string>& current, int64_t seen_ms) {
  // The file system stamps a file with a clock that may lag the system's by a tick.
  constexpr int64_t STAMP_SLACK_NS = 5'000'000'000;
  const auto seen_ns = seen_ms * 1'000'000 - STAMP_SLACK_NS;
  auto copies = list_folder_sorted(thumbnails_dir(app));
  std::erase_if(copies, [&](const FolderEntry& copy) {
    return !is_thumbnail(copy) || copy.info.modified_ns >= seen_ns || current.contains(copy.name);
  });
  return copies;
}

uint64_t remove_thumbnails(const std::vector<FolderEntry>& thumbnails) {
  uint64_t removed = 0;
  for (const auto& thumbnail : thumbnails) {
    if (attempt([&] { return remove_entry(thumbnail.path); }).value_or(false)) removed += thumbnail.info.size;
  }
  return removed;
}

void forget_thumbnail(const AppHandle& app, const Path& screenshot) {
  try {
    if (const auto thumbnail = thumbnail_path(app, screenshot)) remove_entry(*thumbnail);
  } catch (const std::exception&) {
    // A copy left behind costs a little space and shows nothing.
  }
}

}  // namespace orvel
