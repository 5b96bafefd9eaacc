/*
 * Reads, applies and undoes HUD layouts in a profile's config.json. Applying and undoing both
 * refuse while a game runs, prepare the new bytes in a staged file and commit it near the end, so
 * a failure before the commit leaves the config as it was. The bytes that an apply replaces become
 * a backup and an undo uses that backup up, so repeated undos step back one apply at a time.
 */
#include "content/hud_layouts.h"

#include "base/text.h"
#include "content/content_folders.h"
#include "content/hud_merge.h"
#include "io/staging.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::array<std::string_view, 4> HUD_VERSIONS = {"1.8.9", "1.7.10", "1.20.4", "1.21.11"};
constexpr uint64_t MAX_CONFIG_BYTES = 10 * 1024 * 1024;

// The version becomes a folder name in the path, so anything outside the list is refused before a
// path is built from it. Every public function here gets its config path from this check.
Path hud_config_path(const AppHandle& app, std::string_view version) {
  if (!is_one_of(version, HUD_VERSIONS)) throw Error("HUD layouts are only available on supported Orvel versions.");
  return game_dir(app) / "instances" / version / "orvel" / "config.json";
}

// `word_failure` makes the error for a file that cannot be read from its cause.
std::string read_config(const Path& path, const std::function<Error(std::string_view cause)>& word_failure) {
  try {
    return read_file(path, MAX_CONFIG_BYTES);
  } catch (const Error& cause) {
    // Told apart from other causes because the caller's wording may not fit: layouts_apply tells
    // the player to play once first, which would not help with a file that is too large.
    if (cause.is(std::errc::file_too_large)) throw Error("HUD config is unexpectedly large.");
    throw word_failure(cause.what());
  }
}

Json parse_config(std::string_view bytes) {
  return with_context("HUD config is invalid", [&] { return parse_json(bytes); });
}

StagedFile stage_config(const Path& path, std::string_view bytes) {
  StagedFile staged(path);
  staged.write(bytes);
  return staged;
}

}  // namespace

std::optional<HudLayout> layouts_read(const AppHandle& app, std::string_view version) {
  const auto path = hud_config_path(app, version);
  if (!is_file(path)) return std::nullopt;
  auto config =
      parse_config(read_config(path, [](auto cause) { return Error("Could not read HUD config: {}", cause); }));
  // Must come before the lookups below, since value() and erase() by key work only on an object.
  require_hud_config_object(config);
  // value() returns a copy, so erasing the key afterwards does not touch it. A config of {"hud":
  // {"a": {}}, "scale": 2} gives the hud {"a": {}} and the settings {"scale": 2}; without a "hud"
  // key the hud is an empty object.
  auto hud = config.value(HUD_KEY, Json::object());
  config.erase(HUD_KEY);
  return HudLayout{.hud = std::move(hud), .settings = std::move(config)};
}

std::vector<HudBackup> layouts_backups(const AppHandle& app, std::string_view version) {
  return list_hud_backups(hud_config_path(app, version));
}

void layouts_apply(const AppHandle& app, const RunningGames& games, std::string_view version, const Json& layout) {
  if (any_game_running(games)) throw Error("Close the game first; it would overwrite its own settings on exit.");
  const auto path = hud_config_path(app, version);
  const auto previous =
      read_config(path, [&](auto) { return Error("Play {} once first, then come back to apply a layout.", version); });
  // The merge works on a parsed copy. `previous` keeps the raw bytes, because the backup must hold
  // the file exactly as it was.
  const auto merged = pretty_json(merge_hud_layout(parse_config(previous), layout));
  // The same limit as for reading: a larger config could be written but read_config would then
  // refuse it.
  if (merged.size() > MAX_CONFIG_BYTES) throw Error("The resulting HUD config is too large.");

  // Staged before the backup is added, so that a failed write does not push an older backup out of
  // the five kept. The backup in turn precedes the commit, so the config is not replaced until its
  // old bytes are stored.
  auto staged = with_context("Could not write HUD config", [&] { return stage_config(path, merged); });
  add_hud_backup(path, previous, now_millis(app.clock));
  with_context("Could not apply HUD config", [&] { staged.commit(); });
}

std::vector<HudBackup> layouts_undo(const AppHandle& app, const RunningGames& games, std::string_view version) {
  if (any_game_running(games)) throw Error("Close the game before restoring HUD settings.");
  const auto path = hud_config_path(app, version);
  const auto backups = list_hud_backups(path);
  if (backups.empty()) throw Error("There's nothing to undo.");

  const auto backup = hud_backup_dir(path) / backups.front().id;
  const auto bytes = with_context("Could not read HUD backup", [&] { return read_file(backup); });
  // Parsed only as a check and the result dropped: the bytes themselves are staged, which keeps
  // the original formatting.
  with_context("HUD backup is invalid", [&] { parse_json(bytes); });
  auto staged = with_context("Could not restore HUD backup", [&] { return stage_config(path, bytes); });
  with_context("Could not apply HUD backup", [&] { staged.commit(); });
  // Removed only after the commit, so that an earlier failure keeps the backup for another try. If
  // the removal itself fails, the config is already restored and the same backup is still listed.
  with_context("HUD restored but its backup could not be removed", [&] { remove_entry(backup); });
  return list_hud_backups(path);
}

}  // namespace orvel
