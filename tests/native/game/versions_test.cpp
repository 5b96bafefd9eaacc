/*
 * Checks the size, removal and opening of versions against a small game folder on disk. The
 * profiles 1.20.1 and 1.20.1-forge share the game files in versions/1.20.1, while 1.20.10 is
 * another release whose name merely starts the same. The fixture puts this tree down before each
 * test, and the expected sizes and leftovers follow from its few bytes.
 */
#include "game/versions.h"

#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;

class Versions : public AppTest {
 protected:
  Versions() {
    put_file(root / "versions/1.20.1/1.20.1.jar", "1234");
    put_file(root / "instances/1.20.1/saves/world/level.dat", "12");
    put_file(root / "instances/1.20.1-forge/options.txt", "1");
    put_file(root / "instances/1.20.10/options.txt", "a different release");
    // Leads to the 19 bytes of the other release, so a size or a removal that followed the link
    // would show.
    make_symbolic_link(root / "instances/1.20.1-forge/link", "../1.20.10");
  }

  bool removes_game_files(std::string_view version, bool with_data) {
    return remove_version(app, games, version, "1.20.1", with_data).removed_game_files;
  }

  Path root = game_dir(app);
  RunningGames games;
};

TEST_F(Versions, TheSizeCountsSharedAndOwnFilesButNoLinks) {
  // The jar has 4 bytes and the save 2. The forge profile counts the same 4 and 1 of its own.
  EXPECT_EQ(version_disk_size(app, "1.20.1"), 6);
  EXPECT_EQ(version_disk_size(app, "1.20.1-forge"), 5);
  EXPECT_EQ(version_disk_size(app, "1.8.9"), 0);
}

TEST_F(Versions, GameFilesGoWithTheLastProfileOfTheirRelease) {
  // The profile 1.20.1 still needs the shared files, so they stay until the second removal.
  EXPECT_FALSE(removes_game_files("1.20.1-forge", true));
  EXPECT_TRUE(path_exists(root / "versions/1.20.1"));
  EXPECT_TRUE(removes_game_files("1.20.1", true));
  EXPECT_FALSE(path_exists(root / "versions/1.20.1"));
  EXPECT_THAT(list_names(root / "instances"), ElementsAre("1.20.10"));
  EXPECT_TRUE(path_exists(root / "instances/1.20.10/options.txt"));
}

TEST_F(Versions, WithoutDataOnlyTheClientBuildLeavesTheProfile) {
  const auto profile = root / "instances/1.20.1";
  for (const auto* name : {"mods/orvel-client.jar", "mods/ulmar-client.jar", "mods/own.jar", "orvel-install.json"})
    put_file(profile / name);
  removes_game_files("1.20.1", false);
  // The install record at the top of the profile goes as well, while saves and mods that the
  // player added stay.
  EXPECT_THAT(list_names(profile), ElementsAre("mods", "saves"));
  EXPECT_THAT(list_names(profile / "mods"), ElementsAre("own.jar"));
}

TEST_F(Versions, ABadNameOrARunningGameRemovesNothing) {
  EXPECT_FAILS(removes_game_files("..", true), "Choose a valid Minecraft release.");
  EXPECT_FAILS(remove_version(app, games, "1.20.1", "", true), "Choose a valid Minecraft release.");
  games.add(1, {});
  EXPECT_FAILS(removes_game_files("1.20.1", true), "Close the game first.");
  // Still 4 + 2 bytes, so the refusals came before anything was removed.
  EXPECT_EQ(version_disk_size(app, "1.20.1"), 6);
}

TEST_F(Versions, OpeningCreatesTheProfileFolder) {
  open_version_folder(app, "1.8.9");
  EXPECT_EQ(output.wait_for("desktop", "open_path").front()["path"], (root / "instances/1.8.9").string());
}

}  // namespace
}  // namespace orvel
