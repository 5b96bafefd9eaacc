/*
 * Checks how a profile name is split into game and loader, and how folders for profiles and packs
 * are created and confined. Names and relative paths are refused by their text first. Links and
 * plain files in the way are found on the disk, below a root that may itself be a link only if it
 * is the game directory.
 */
#include "profiles/profile_folders.h"

#include "profiles/profile_name.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using ProfileFolders = AppTest;

TEST(ProfileName, GivesTheGameAndTheLoader) {
  // A plain release number below 1.14 gets legacy-fabric. Names that are no plain release, such as
  // 1.8-pre1, get fabric, unless a suffix names the loader.
  const std::vector<std::array<const char*, 3>> cases{
      {"1.20.1", "1.20.1", "fabric"}, {"1.14", "1.14", "fabric"},          {"1.13.2", "1.13.2", "legacy-fabric"},
      {"24w14a", "24w14a", "fabric"}, {"1.7.10-forge", "1.7.10", "forge"}, {"1.8-pre1", "1.8-pre1", "fabric"},
  };
  for (const auto& [profile, game, loader] : cases) {
    EXPECT_THAT(profile_game_and_loader(profile), testing::FieldsAre(game, loader)) << profile;
  }
  EXPECT_FAILS(profile_game_and_loader("-forge"), "Choose a valid Minecraft profile.");
}

TEST_F(ProfileFolders, BadNamesTouchNothing) {
  for (const auto& name : std::vector<std::string>{"", ".hidden", "1..2", "a/b", "a b", std::string(81, 'a')}) {
    EXPECT_FAILS(instance_dir(app, name), "Choose a valid profile.");
    EXPECT_FAILS(instance_mods_dir(app, name), "Choose a valid Minecraft profile.");
  }
  // The names were refused before any folder was made, even the game directory.
  EXPECT_FALSE(path_exists(game_dir(app)));
}

TEST_F(ProfileFolders, OnlyTheGameDirectoryMayBeALink) {
  const TempDir elsewhere;
  create_folders(game_dir(app).parent_path());
  make_symbolic_link(game_dir(app), elsewhere.path());
  const auto profile = instance_dir(app, "1.20.1");
  // The result is the resolved path, so later checks compare against the real location and not the
  // link.
  EXPECT_EQ(profile, canonical_path(elsewhere / "instances/1.20.1"));

  const auto* const outside = "A pack directory points outside the game profile or is not a folder.";
  // This link leads to a valid profile in the same game directory and is refused all the same.
  make_symbolic_link(elsewhere / "instances/linked", profile);
  // With a plain file at config, no folder can be made below it.
  put_file(profile / "config");
  EXPECT_FAILS(instance_dir(app, "linked"), outside);
  EXPECT_FAILS(profile_subdir(profile, "config/inner"), outside);
  EXPECT_FAILS(profile_subdir(elsewhere / "instances/linked", "mods"),
               "The pack destination is no longer a regular folder.");
}

TEST_F(ProfileFolders, SubfoldersStayBelowTheRoot) {
  EXPECT_TRUE(is_folder(profile_subdir(home.path(), "a/b/c")));
  // Even ./a, which would stay inside, is refused, as are the drive and backslash forms that mean
  // something on Windows.
  for (const auto* path : {"../x", "a/../../x", "/tmp", "./a", "C:/a", "a\\b"}) {
    EXPECT_FAILS(profile_subdir(home.path(), path), "Invalid pack path.") << path;
  }
}

}  // namespace
}  // namespace orvel
