/*
 * Reads and writes playtime.json and formats the bests for the game. Reading tries the app's own
 * data folder and then the shared one, while saving goes to the path it is given. Once a file
 * exists in the app's own folder, the shared one is no longer consulted.
 */
#include "playtime/play_stats.h"

#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view FILE_NAME = "playtime.json";

// The first of the two files that exists. A damaged one is an error, never a reason to start afresh.
PlayStats read_play_stats(const Path& primary, const Path& fallback) {
  for (const auto& path : {primary, fallback}) {
    const auto text = with_context("Could not read playtime history", [&] { return read_file_if_exists(path); });
    if (text) return with_context("Could not parse playtime history", [&] { return parse_record<PlayStats>(*text); });
  }
  return {};
}

}  // namespace

Path playtime_file_path(const AppHandle& app) {
  return app_data_dir(app) / FILE_NAME;
}

void write_play_stats(const Path& primary, const PlayStats& stats) {
  create_folders(primary.parent_path());
  with_context("Could not save playtime history", [&] { replace_file(primary, pretty_json(stats)); });
}

PlayStats playtime_stats(const AppHandle& app) {
  return read_play_stats(playtime_file_path(app), shared_data_dir(app) / FILE_NAME);
}

std::optional<std::string> bests_jvm_value(const AppHandle& app) {
  // Here a file that cannot be read or parsed counts as having no bests, where `playtime_stats`
  // itself would throw.
  const auto bests = attempt([&] { return playtime_stats(app); }).value_or(PlayStats()).bests;
  if (!bests) return std::nullopt;
  return fmt::format("cps:{},combo:{},hits:{}", bests->cps, bests->combo, bests->hits);
}

}  // namespace orvel
