/*
 * Looks through a fixed list of places where other launchers keep instances and reports those that
 * hold at least one enabled jar. The search goes from launcher to root to instance folder. The
 * launcher's layout then decides where the game folder lies and which JSON file names the
 * Minecraft version.
 */
#include "mods/other_launchers.h"

#include "base/text.h"
#include "base/unicode.h"
#include "mods/mod_names.h"

namespace orvel {
namespace {

// Counts folders looked at, not instances reported, and applies to each root separately: a
// launcher with two roots may have 120 examined.
constexpr size_t MAX_INSTANCES_PER_ROOT = 60;

enum class Layout { multi_instance, curseforge, modrinth };

struct OtherLauncher {
  std::string name;
  Layout layout;
  // The folders in which it may keep its instances.
  std::vector<Path> roots;
};

std::vector<OtherLauncher> known_launchers(const KnownFolders& folders) {
  const auto& home = folders.home;
  const auto& data = folders.data_home;
  // A Flatpak program has a data folder of its own, which takes the place of `data_home`.
  const auto flatpak = [&](std::string_view id) { return home / ".var/app" / id / "data"; };
  return {
      {"Prism Launcher",
       Layout::multi_instance,
       {data / "PrismLauncher/instances", flatpak("org.prismlauncher.PrismLauncher") / "PrismLauncher/instances"}},
      {"MultiMC", Layout::multi_instance, {home / "MultiMC/instances", data / "multimc/instances"}},
      {"PolyMC",
       Layout::multi_instance,
       {data / "PolyMC/instances", flatpak("org.polymc.PolyMC") / "PolyMC/instances"}},
      {"CurseForge",
       Layout::curseforge,
       {home / "curseforge/minecraft/Instances", home / "Documents/curseforge/minecraft/Instances"}},
      {"Modrinth App",
       Layout::modrinth,
       {data / "ModrinthApp/profiles", data / "com.modrinth.theseus/profiles",
        flatpak("com.modrinth.ModrinthApp") / "ModrinthApp/profiles"}},
  };
}

Path game_folder_of(const Path& instance, Layout layout) {
  if (layout != Layout::multi_instance) return instance;
  // The fallback is not checked here; `read_instance` drops the instance if that folder is missing
  // too.
  return is_real_folder(instance / "minecraft") ? instance / "minecraft" : instance / ".minecraft";
}

std::optional<std::string> multi_instance_version(const Json& pack) {
  for (const auto& component : elements(member(pack, "components"))) {
    // The first match ends the search, even if it carries no version.
    if (text_at(component, "uid") == "net.minecraft") return text_at(component, "version");
  }
  return std::nullopt;
}

std::optional<std::string> modrinth_app_version(const Json& profile) {
  const auto version = text_at(member(profile, "metadata"), "game_version");
  // The nested value wins when both are present.
  return version ? version : text_at(profile, "game_version");
}

std::optional<std::string> minecraft_version_of(const Path& instance, Layout layout) {
  if (layout == Layout::multi_instance) return multi_instance_version(read_small_json(instance / "mmc-pack.json"));
  if (layout == Layout::curseforge) return text_at(read_small_json(instance / "minecraftinstance.json"), "gameVersion");
  // Every layout not handled above ends up here, so a new one needs its own line.
  return modrinth_app_version(read_small_json(instance / "profile.json"));
}

std::optional<LauncherInstance> read_instance(const OtherLauncher& launcher, const FolderEntry& folder) {
  const auto game_folder = game_folder_of(folder.path, launcher.layout);
  if (!is_real_folder(game_folder)) return std::nullopt;
  const auto mods_dir = game_folder / "mods";
  // A folder called "x.jar" is in the list but is not counted.
  const uint64_t count = std::ranges::count_if(list_jar_entries(mods_dir), &EntryInfo::is_file, &FolderEntry::info);
  // Leaving here spares an instance without mods the reading of its JSON.
  if (count == 0) return std::nullopt;
  return LauncherInstance{.launcher = launcher.name,
                          .name = utf8_lossy(folder.name),
                          .mc = minecraft_version_of(folder.path, launcher.layout),
                          .path = mods_dir,
                          .mods = count};
}

std::vector<FolderEntry> instance_folders(const Path& root) {
  auto entries = list_folder_sorted(root);
  // Done before the cut, so that loose files don't use up places.
  std::erase_if(entries, [](const FolderEntry& entry) { return !entry.info.is_folder(); });
  // Of 75 folders the first 60 by name stay. With 12, the minimum keeps `resize` from padding the
  // list with blank entries.
  entries.resize(std::min(entries.size(), MAX_INSTANCES_PER_ROOT));
  return entries;
}

}  // namespace

std::vector<LauncherInstance> mods_launchers(const KnownFolders& folders) {
  // No two roots overlap, so no instance is found twice.
  std::vector<LauncherInstance> found;
  for (const auto& launcher : known_launchers(folders)) {
    for (const auto& root : launcher.roots) {
      for (const auto& folder : instance_folders(root)) {
        if (auto instance = read_instance(launcher, folder)) found.push_back(std::move(*instance));
      }
    }
  }
  return found;
}

std::vector<FolderEntry> list_jar_entries(const Path& folder) {
  auto entries = list_folder_sorted(folder);
  std::erase_if(entries, [](const FolderEntry& entry) {
    // Only the last extension counts, in any case: "A.JAR" stays, "a.jar.zip" goes.
    return !equals_ignore_case(entry.path.extension().string(), JAR_SUFFIX);
  });
  return entries;
}

}  // namespace orvel
