#include "io/zip.h"
#include "loaders/forge_install_plan.h"
#include "loaders/forge_installer_run.h"
#include "loaders/forge_versions.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

TEST(ForgeVersions, OffersOneSoundBuildForEachVersion) {
  const ForgePromotions promotions{{{"1.16.4-recommended", "35.1.4"},
                                    {"1.16.4-latest", "35.1.37"},
                                    {"1.16.5-recommended", "36.2.34"},
                                    {"1.16.5-latest", "36.2.42"},
                                    {"1.9-recommended", "not a build"},
                                    {"1.9-latest", "12.16"},
                                    {"..-latest", "1"},
                                    {"-latest", "1"},
                                    {"1.20.1", "47"}}};
  EXPECT_THAT(forge_version_entries(promotions),
              ElementsAre(Pair("1.16.4", "35.1.37"), Pair("1.16.5", "36.2.34"), Pair("1.9", "12.16")));
}

class ForgeInstaller : public AppTest {
 protected:
  ForgeInstallPlan plan_of(const std::string& install_profile) {
    StagedFile file(home / "installer.jar");
    ZipWriter archive(file);
    archive.add_bytes("install_profile.json", install_profile);
    archive.add_bytes("version.json", R"({"id":"modern","mainClass":"M"})");
    archive.finish();
    file.commit();
    return read_forge_installer_profile(home / "installer.jar", home.path(), clock);
  }

  void run_script_as_java(std::string_view script) {
    put_file(home / "java", fmt::format("#!/bin/sh\n{}\n", script));
    std::filesystem::permissions(home / "java", std::filesystem::perms::owner_all);
    run_forge_installer(app, (home / "java").string(), home / "installer.jar", home.path());
  }
};

TEST_F(ForgeInstaller, IsLegacyOnlyWithBothAProfileAndAnEmbeddedLibrary) {
  const auto plan = plan_of(R"({"versionInfo":{"id":"legacy","mainClass":"M"}})");
  EXPECT_TRUE(plan.run_installer());
  EXPECT_EQ(plan.profile.id, "modern");
}

TEST_F(ForgeInstaller, ABadInstallProfileIsRefusedAndSparesAnInstalledLibrary) {
  const auto library = home / "libraries/a/b/1/b-1.jar";
  put_file(library, "good");
  const std::pair<const char*, const char*> cases[] = {
      {"{", "Could not parse Forge install profile: "},
      {R"({"json":"../x.json"})", "The loader manifest contains an unsafe file path."},
      {R"({"json":"/other.json"})", "Forge installer is missing its version profile: "},
      {R"({"install":{"path":"a:b:1","filePath":"gone.jar"},"versionInfo":{"id":"x","mainClass":"M"}})",
       "Forge installer is missing its embedded library: "}};
  for (const auto& [profile, sentence] : cases)
    EXPECT_FAILS(plan_of(profile), StartsWith(sentence));
  EXPECT_EQ(read_file(library), "good");
}

TEST_F(ForgeInstaller, TheExitCodeDecidesAndTheFirstErrorLinesExplain) {
  put_file(home / "launcher_profiles.json", "mine");
  const std::pair<const char*, std::string> cases[] = {
      {"echo error; seq 100000; seq 100000 >&2", ""},
      {"echo Exception >&2; printf 'ERROR one\\r\\nfine\\nFailed two\\n'; exit 1",
       "Forge installer failed: ERROR one Failed two"},
      {"printf 'error%0400d' 0 >&2; exit 1", "Forge installer failed: error" + std::string(295, '0')},
      {"echo quiet; exit 3", "Forge installer exited with status exit code: 3."}};
  for (const auto& [script, sentence] : cases)
    EXPECT_FAILS(run_script_as_java(script), sentence);
  EXPECT_EQ(read_file(home / "launcher_profiles.json"), "mine");
}

TEST_F(ForgeInstaller, IsEndedWhenItsTimeIsUp) {
  const std::jthread hurry([&](std::stop_token stop) {
    while (SystemClock().sleep(5ms, stop))
      clock.advance(10min);
  });
  EXPECT_FAILS(run_script_as_java("exec sleep 600"), "Forge installer timed out after 10 minutes.");
}

}  // namespace
}  // namespace orvel
