/*
 * Adds up file sizes by group and by game profile. `build_storage_report` measures the Java
 * folders and the shared game folders, then `measure_profile` walks each profile and feeds the
 * same totals, the list of versions and the cleanable sum. The groups are written out last, in the
 * order of `GROUPS`, and `storage_report` adds the stale thumbnails to the cleanable sum.
 */
#include "maintenance/storage_report.h"

#include "content/thumbnail_sweep.h"
#include "maintenance/storage_walk.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// The ids must match the keys used in `GroupTotals`. Bytes counted under an id that is missing
// here would appear neither in the groups nor in the total.
const std::vector<StorageGroup> GROUPS = {
    {"game", "Minecraft files"},   {"worlds", "Worlds"}, {"packs", "Resource packs and shaders"},
    {"shots", "Screenshots"},      {"java", "Java"},     {"logs", "Logs and crash reports"},
    {"other", "Mods and settings"}};

using GroupTotals = std::map<std::string_view, uint64_t>;

// The answers are literals because `GroupTotals` keeps only views of its keys, and those must
// outlive the map. Names are compared exactly, and any other folder counts as "other".
std::string_view group_of_folder(std::string_view name) {
  if (name == LOGS_FOLDER || name == CRASH_REPORTS_FOLDER) return "logs";
  if (name == "saves") return "worlds";
  if (name == "resourcepacks" || name == "shaderpacks" || name == "server-resource-packs") return "packs";
  return name == "screenshots" ? "shots" : "other";
}

uint64_t storage_tree_size(const Path& folder) {
  uint64_t bytes = 0;
  for_each_file_below(folder, [&](const FolderEntry& file) { bytes += file.info.size; });
  return bytes;
}

// A folder that can be reached in two ways counts once.
uint64_t java_size(const std::vector<Path>& runtime_folders) {
  std::set<Path> counted;
  uint64_t bytes = 0;
  for (const auto& folder : runtime_folders) {
    // The order matters: a folder is resolved only once it is known to be real, and measured only
    // if its resolved path is new to the set.
    if (is_real_folder(folder) && counted.insert(canonical_path(folder)).second) bytes += storage_tree_size(folder);
  }
  return bytes;
}

void measure_profile(const FolderEntry& profile, int64_t now_ms, GroupTotals& totals, StorageReport& report) {
  VersionUsage usage{profile.name};
  for (const auto& top : list_folder(profile.path)) {
    // A file directly in the profile belongs to "other", whatever its name.
    const auto group = top.info.is_folder() ? group_of_folder(top.name) : "other";
    const auto count = [&](const FolderEntry& file) {
      totals[group] += file.info.size;
      usage.bytes += file.info.size;
      // The group is "logs" only when `top.name` is one of the two log folders, which is what
      // `is_cleanable_log` requires of its second argument.
      if (group == "logs" && is_cleanable_log(file, top.name, now_ms)) report.cleanable += file.info.size;
    };
    // An entry that is neither a file nor a folder goes to the walk too, which returns at once
    // because it is no real folder.
    top.info.is_file() ? count(top) : for_each_file_below(top.path, count);
  }
  if (usage.bytes > 0) report.versions.push_back(usage);
}

StorageReport build_storage_report(const Path& game, const std::vector<Path>& runtime_folders, int64_t now_ms) {
  StorageReport report;
  GroupTotals totals{{"java", java_size(runtime_folders)}};
  for (const auto* folder : {"versions", "libraries", "assets"})
    totals["game"] += storage_tree_size(game / folder);
  for (const auto& profile : list_instance_dirs(game))
    measure_profile(profile, now_ms, totals, report);

  // Profiles of equal size keep the order in which they were listed.
  std::ranges::stable_sort(report.versions, std::greater(), &VersionUsage::bytes);
  for (const auto& group : GROUPS) {
    // A group that no file fell into is created here with 0 bytes, so it is not listed and leaves
    // the total unchanged.
    const auto bytes = totals[group.id];
    if (bytes > 0) report.groups.push_back({group.id, group.label, bytes});
    report.total += bytes;
  }
  return report;
}

}  // namespace

StorageReport storage_report(const AppHandle& app) {
  const auto game = game_dir(app);
  const std::vector runtime_folders{app_data_dir(app) / "runtime", shared_data_dir(app) / "runtime"};
  return with_context("Could not check game storage", [&] {
    auto report = build_storage_report(game, runtime_folders, app.clock.unix_ms());
    // `storage_clean` clears these as well, so they belong in this sum. The total and the groups
    // stay as they were built.
    report.cleanable += stale_thumbnail_bytes(app);
    return report;
  });
}

}  // namespace orvel
