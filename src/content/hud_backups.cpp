/*
 * Keeps numbered copies of the HUD config in a folder beside it. The number in a file's name is
 * both its time and its rank, and listing, numbering and pruning all rely on the newest coming
 * first.
 */
#include "content/hud_backups.h"

#include "base/error.h"
#include "base/text.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr std::string_view NAME_PREFIX = "config-";
constexpr std::string_view NAME_SUFFIX = ".json";
constexpr size_t BACKUPS_KEPT = 5;

std::optional<uint64_t> backup_number(std::string_view name) {
  // "config-1700.json" gives 1700, and so does "config-+1700.json"; a missing prefix or suffix
  // leaves empty text.
  const auto digits = strip_suffix(strip_prefix(name, NAME_PREFIX).value_or(""), NAME_SUFFIX).value_or("");
  return parse_number<uint64_t>(strip_prefix(digits, "+").value_or(digits));
}

uint64_t next_number(const std::vector<HudBackup>& backups, uint64_t now_ms) {
  if (backups.empty()) return now_ms;
  const auto newest = backups.front().at;
  // Naming `newest` as well keeps the largest number from wrapping around.
  return std::max({now_ms, newest, newest + 1});
}

}  // namespace

Path hud_backup_dir(const Path& config) {
  return config.parent_path() / "layout-backups";
}

std::vector<HudBackup> list_hud_backups(const Path& config) {
  const auto folder = hud_backup_dir(config);
  std::vector<HudBackup> backups;
  if (!path_exists(folder)) return backups;
  for (const auto& entry : with_context("Could not list HUD backups", [&] { return list_folder(folder); })) {
    const auto number = backup_number(entry.name);
    if (number && entry.info.is_file()) backups.push_back({.id = entry.name, .at = *number});
  }
  std::ranges::stable_sort(backups, std::greater(), &HudBackup::at);
  return backups;
}

void add_hud_backup(const Path& config, std::string_view bytes, uint64_t now_ms) {
  const auto folder = hud_backup_dir(config);
  with_context("Could not create HUD backup folder", [&] { create_folders(folder); });
  const auto older = list_hud_backups(config);
  const auto name = fmt::format("{}{}{}", NAME_PREFIX, next_number(older, now_ms), NAME_SUFFIX);
  with_context("Could not back up previous HUD config", [&] { replace_file(folder / name, bytes); });
  // `older` was listed before the write, so the new file plus indexes 0 to 3 make five. Of seven
  // older ones, 4, 5 and 6 go.
  for (size_t index = BACKUPS_KEPT - 1; index < older.size(); ++index)
    with_context("Could not prune old HUD backup", [&] { remove_entry(folder / older[index].id); });
}

}  // namespace orvel
