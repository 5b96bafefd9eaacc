/*
 * Sums up what an import could bring into a profile, and copies nothing. `setup_scan` gets the
 * entries from `find_importable`, then counts and sizes them part by part in the order of
 * `SETUP_PART_ORDER`, leaving out parts without entries.
 */
#include "maintenance/setup_scan.h"

#include "base/text.h"
#include "io/files.h"
#include "maintenance/import_sources.h"

namespace orvel {
namespace {

constexpr auto DEFAULT_PROFILE = "1.8.9";
constexpr size_t MAX_SIZING_STEPS = 40'000;

uint64_t entry_total_size(const Path& path) {
  // An error and a missing entry both end as an empty `info`, so either one adds 0 bytes and the
  // scan goes on.
  const auto info = attempt([&] { return inspect_entry(path); }).value_or(std::nullopt);
  if (!info) return 0;
  uint64_t total = 0;
  std::vector<FolderEntry> waiting{{.path = path, .info = *info}};
  // The limit holds for each entry anew, and a step takes one file or folder. A folder with 50,000
  // files spends one step on itself and 39,999 on files, and the rest stay uncounted.
  for (size_t step = 0; step < MAX_SIZING_STEPS && !waiting.empty(); ++step) {
    const auto entry = std::move(waiting.back());
    waiting.pop_back();
    if (entry.info.is_file()) total += entry.info.size;
    if (entry.info.is_folder()) std::ranges::move(list_folder_sorted(entry.path), back_inserter(waiting));
  }
  return total;
}

SetupPart summarize_part(const std::vector<ImportItem>& items, const std::string& id) {
  SetupPart part{id};
  for (const auto& item : items) {
    if (item.part != id) continue;
    ++part.count;
    part.bytes += entry_total_size(item.source);
  }
  return part;
}

}  // namespace

SetupScan setup_scan(const AppHandle& app, const std::optional<std::string>& version) {
  const auto profile = version.value_or(DEFAULT_PROFILE);
  check_setup_profile(profile);
  const auto [sources, items] = find_importable(app, profile);

  const auto labels = sources | std::views::transform([](const Path& source) { return source.string(); });
  SetupScan scan{.found = !items.empty(), .path = join(labels, " · ")};
  for (const auto* id : SETUP_PART_ORDER) {
    if (auto part = summarize_part(items, id); part.count > 0) scan.parts.push_back(std::move(part));
  }
  return scan;
}

}  // namespace orvel
