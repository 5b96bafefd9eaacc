/*
 * Rebuilds the play tasks of the application entry from the last version in the settings and the
 * totals per version. The work runs in a spawned task: unreadable settings end it before anything
 * is written, while unreadable statistics count as empty, so that the last version can still be
 * offered.
 */
#include "shell/jump_list.h"

#include "base/text.h"
#include "playtime/play_stats.h"
#include "profiles/version_id.h"
#include "settings/settings.h"
#include "shell/application_entry.h"

namespace orvel {
namespace {

constexpr size_t MAX_TASKS = 4;

std::vector<std::string> versions_to_offer(const std::string& last_version, const PlayStats::Totals& played) {
  std::vector<std::string> versions;
  std::ranges::copy(std::views::keys(played), back_inserter(versions));
  std::ranges::stable_sort(versions, std::greater(), [&](const auto& version) { return played.at(version); });
  // With last version 1.20 and totals of 50 for 1.8, 30 for 1.20 and 10 for 1.21, the sorted order
  // 1.8, 1.20, 1.21 becomes 1.20, 1.8, 1.21.
  std::erase(versions, last_version);
  versions.insert(versions.begin(), last_version);
  // Done before the cut, so that an invalid version does not use up one of the four places.
  std::erase_if(versions, std::not_fn(is_valid_version_id));
  // The minimum matters for short lists, which resize would otherwise pad with empty strings.
  versions.resize(std::min(versions.size(), MAX_TASKS));
  return versions;
}

void write_jump_list(const KnownFolders& folders, const std::vector<std::string>& versions) {
  const auto executable = executable_path();
  std::vector<EntryAction> tasks;
  for (const auto& version : versions)
    tasks.push_back({"Play Minecraft " + version, {executable, {"orvel://play/" + version}}});
  set_application_actions(folders, executable, tasks);
}

}  // namespace

void update_jump_list(AppHandle& app) {
  app.tasks.spawn("Could not update the Orvel jump list", [&app](std::stop_token) {
    const auto settings = attempt([&] { return settings_get(app); });
    if (!settings) return;
    const auto stats = attempt([&] { return playtime_stats(app); }).value_or(PlayStats());
    write_jump_list(app.folders, versions_to_offer(text_at(*settings, "lastVersion").value_or(""), stats.by_version));
  });
}

}  // namespace orvel
