/*
 * Asks Modrinth about each recorded source in turn and lists those whose newest matching version
 * has another id than the recorded one.
 */
#include "mods/modrinth/updates.h"

#include "mods/modrinth/client.h"
#include "mods/mods_file.h"
#include "profiles/profile_folders.h"
#include "profiles/profile_name.h"

namespace orvel {

std::vector<ModUpdate> mods_updates(const AppHandle& app, std::string_view profile) {
  const auto target = profile_game_and_loader(profile);
  const auto contents = read_mod_profiles(instance_mods_dir(app, profile));
  const auto client = modrinth_client(app);

  std::vector<ModUpdate> updates;
  for (const auto& entry : contents.sources) {
    const ModSource& source = entry.second;
    // Wrapped for each mod, so one failure costs only that entry.
    log_failure(fmt::format("Could not check mod update for {}", source.project), [&] {
      const auto newest = modrinth_project_versions(client, source.project, {target.loader, target.game});
      // Ids are compared for equality, not age.
      if (newest && newest->id != source.version) updates.push_back({entry.first, source.project});
    });
  }
  return updates;
}

}  // namespace orvel
