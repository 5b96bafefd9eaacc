/*
 * Checks how the player's folders follow from the XDG variables, and when an executable counts as
 * installed for the whole system. The first test works on the process's real environment and has
 * to restore it; the second uses a hand-made set of folders.
 */
#include "platform/folders.h"

#include <stdlib.h>

#include "base/scope_exit.h"
#include "support/test_app.h"

namespace orvel {
namespace {

constexpr std::array BASE_FOLDERS = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                     "XDG_RUNTIME_DIR"};

// No value removes the variable, which is not the same as setting it to an empty text.
void set_variable(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(KnownFolders, RelativeBaseFoldersCountAsUnset) {
  std::vector<std::optional<std::string>> before;
  for (const auto* name : BASE_FOLDERS)
    before.push_back(environment_variable(name));
  // Made before the first change, so the old values return however the test is left, and later
  // tests aren't affected.
  const ScopeExit restore([&] {
    for (size_t index = 0; index < BASE_FOLDERS.size(); ++index)
      set_variable(BASE_FOLDERS[index], before[index]);
  });
  // In the order of BASE_FOLDERS: three relative paths and an empty one, which must be dropped,
  // and an absolute one, which must stay.
  const std::array<std::string, BASE_FOLDERS.size()> values = {"share", "./config", "../cache", "", "/run/user/1000"};
  for (size_t index = 0; index < BASE_FOLDERS.size(); ++index)
    set_variable(BASE_FOLDERS[index], values[index]);

  forget_relative_base_folders();
  for (const auto* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    EXPECT_EQ(environment_variable(name), std::nullopt) << name;
  EXPECT_EQ(environment_variable("XDG_RUNTIME_DIR"), "/run/user/1000");

  const auto folders = known_folders("gg.orvel.launcher");
  EXPECT_EQ(folders.app_data, folders.home / ".local/share/gg.orvel.launcher");
  EXPECT_EQ(folders.config_home, folders.home / ".config");
  EXPECT_EQ(folders.app_cache, folders.home / ".cache/gg.orvel.launcher");
  EXPECT_EQ(folders.runtime, "/run/user/1000");
}

TEST(KnownFolders, OnlyAProgramBesideOneOfTheSystemsDataFoldersIsInstalledForEveryone) {
  // The player's own data folder is also listed among the system's, and must still not count. For
  // /usr/bin/orvel the match is the "share" beside "bin", and it is returned as it was listed,
  // final slash included.
  const KnownFolders folders{.data_home = "/home/player/.local/share",
                             .system_data = {"/usr/local/share/", "/usr/share", "/home/player/.local/share"}};
  const std::pair<Path, std::optional<Path>> cases[] = {
      {"/usr/bin/orvel", "/usr/share"},
      // Named with a final "/" in XDG_DATA_DIRS.
      {"/usr/local/bin/orvel", "/usr/local/share/"},
      {"/usr/games/orvel", std::nullopt},
      {"/opt/orvel/bin/orvel", std::nullopt},
      {"/home/player/Downloads/orvel", std::nullopt},
      // The player's own prefix, even where the desktop lists it among the system's.
      {"/home/player/.local/bin/orvel", std::nullopt},
  };
  for (const auto& [executable, system] : cases)
    EXPECT_EQ(system_data_of(folders, executable), system) << executable;
}

}  // namespace
}  // namespace orvel
