/*
 * Tests which Java a game is started with: a managed one chosen by major version, one set by the
 * user, or a special one for certain Forge versions.
 */
#include "game/runtime.h"

#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

class Runtime : public AppTest {
 protected:
  DownloadState downloads;
};

TEST_F(Runtime, AGameGetsTheNextManagedJava) {
  // A version in between moves up to the next managed one, so 9 gets java17 and 18 gets java21.
  const std::pair<uint32_t, std::string> cases[] = {{0, "java8"},   {8, "java8"},   {9, "java17"}, {17, "java17"},
                                                    {18, "java21"}, {21, "java21"}, {22, "java22"}};
  for (const auto& [major, id] : cases) {
    const auto java = app_data_dir(app) / "runtime" / id / "jre/bin" / game_host().java_executable;
    // With the executable already in place, nothing has to be downloaded.
    put_file(java);
    EXPECT_EQ(java_for_game(app, downloads, major), java.string()) << major;
  }
}

TEST_F(Runtime, AMissingConfiguredJavaIsAnErrorForJava8Only) {
  const Settings settings{{"javaPath", "/no/java"}};
  EXPECT_FAILS(configured_java_path(settings, 8), "The configured Java executable does not exist: /no/java");
  // For newer versions a missing path counts as not set, as does a value that isn't text.
  EXPECT_FALSE(configured_java_path(settings, 17));
  EXPECT_FALSE(configured_java_path({{"javaPath", 8}}, 8));
}

TEST_F(Runtime, TwoForgeVersionsHaveTheirOwnAndJava7IsRefusedWithoutItsDigest) {
  // Both the game version and the loader must match.
  EXPECT_FALSE(forge_runtime_override("1.16.4", "fabric"));
  EXPECT_FALSE(forge_runtime_override("1.7.10", "forge"));
  EXPECT_EQ(forge_runtime_override("1.16.4", "forge").value().id, "java8-forge-1.16.4-8u312b07");
  EXPECT_FAILS(ensure_java_runtime(app, downloads, forge_runtime_override("1.7.2", "forge").value()),
               testing::HasSubstr("cannot verify the Java 7 runtime"));
}

}  // namespace
}  // namespace orvel
