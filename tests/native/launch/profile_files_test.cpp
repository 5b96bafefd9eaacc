#include "launch/game_options.h"
#include "launch/profile_setup.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class ProfileFiles : public AppTest {
 protected:
  void launch(std::string_view version, std::string_view loader = "orvel") {
    apply_graphics_profile(app, profile.path(), version, loader, settings_get(app));
  }

  TempDir profile;
  Path options = profile / "options.txt";
};

TEST_F(ProfileFiles, NewOptionsAreSeededForOldVersionsOnly) {
  launch("1.20.1");
  launch("1.8.9", "forge");
  EXPECT_FALSE(path_exists(options));

  launch("1.7.10");
  EXPECT_EQ(read_file(options),
            "lang:en_US\nshowInventoryAchievementHint:false\nguiScale:2\nfov:0.25\nenableVsync:false\nmaxFps:260\n"
            "fancyGraphics:false\nao:0\nparticles:1\nrenderDistance:8\nmipmapLevels:0\nclouds:false\n");
}

TEST_F(ProfileFiles, AChangedGraphicsProfileIsMergedOnce) {
  put_file(options, "maxFps:120\r\nao\r\n\r\naoX:1\r\nkey:a:b");
  settings_set(app, {{"graphicsProfile", "quality"}});
  launch("1.8.9");
  EXPECT_THAT(read_file(options),
              StartsWith("ao\n\naoX:1\nkey:a:b\nenableVsync:false\nmaxFps:260\nfancyGraphics:true"));
  EXPECT_THAT(read_file(options), EndsWith("renderClouds:true\nuseVbo:true\nentityShadows:true\n"));
  EXPECT_EQ(settings_get(app)["pendingProfile"], Json({"1.8.8", "1.7.10", "1.12.2"}));

  put_file(options, "maxFps:30");
  launch("1.8.9");
  EXPECT_EQ(read_file(options), "maxFps:30");
}

TEST_F(ProfileFiles, OptionsThatAreNoPlainFileStayPending) {
  make_symbolic_link(options, home / "elsewhere");
  EXPECT_FAILS(launch("1.8.9"), "Choose a regular options.txt file under 4 MB.");
  EXPECT_EQ(settings_get(app)["pendingProfile"].size(), 4u);
}

TEST_F(ProfileFiles, AFileInPlaceOfTheServerPacksIsKept) {
  put_file(profile / "server-resource-packs", "precious");
  prepare_server_resource_packs(profile.path());
  prepare_server_resource_packs(profile.path());
  const auto entries = list_folder(profile.path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].info.is_folder());
  EXPECT_EQ(read_file(entries[1].path / "server-resource-packs"), "precious");
}

TEST_F(ProfileFiles, ARunningProfileIsNoticedUnderAnotherName) {
  RunningGames games;
  games.add(1, {.profile_dir = claim_profile(profile.path(), games)});
  make_symbolic_link(home / "alias", profile.path());
  EXPECT_FAILS(claim_profile(home / "alias", games),
               "That Minecraft profile is already running. Choose another profile.");
}

}  // namespace
}  // namespace orvel
