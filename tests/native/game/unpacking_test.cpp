/*
 * Tests unpacking of native libraries and of zipped Java runtimes. Archives are written to the
 * home folder first, then unpacked, and the tests check both the files that arrive and that a
 * failure leaves no half-done folder.
 */
#include "game/natives.h"
#include "game/runtime_archive.h"
#include "io/zip.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;

class Unpacking : public AppTest {
 protected:
  // Each entry holds the archive's name.
  Path zip_of(const std::string& name, const std::vector<std::string>& entries) {
    StagedFile file(home / name);
    ZipWriter writer(file);
    for (const auto& entry : entries)
      writer.add_bytes(entry, name);
    // Finishing writes the zip's closing directory, so it has to come before the file is
    // committed.
    writer.finish();
    file.commit();
    return home / name;
  }

  VersionFiles version{home.path(), "1.8.9"};
  Path staging = home / "staging";
};

TEST_F(Unpacking, NativesAreFlattenedAndReplaceTheFormerOnes) {
  put_file(version.natives() / "stale.so");
  // Only the last part of a path is kept, so ../c.so lands as c.so inside the folder. The manifest
  // is excluded by its prefix and x64/.. has no file name to use.
  const auto first = zip_of("first.jar", {"META-INF/MANIFEST.MF", "a.so", "x64\\sub\\b.so", "../c.so", "x64/.."});
  replace_version_natives(app, version, {{first, {"META-INF/"}}, {zip_of("second.jar", {"a.so"})}});
  EXPECT_THAT(list_names(version.natives()), ElementsAre("a.so", "b.so", "c.so"));
  // Both jars hold an a.so, and the later jar wins.
  EXPECT_EQ(read_file(version.natives() / "a.so"), "second.jar");
  EXPECT_THAT(list_names(version.folder()), ElementsAre("natives"));
}

TEST_F(Unpacking, ADamagedJarKeepsTheFormerNatives) {
  put_file(version.natives() / "former.so");
  put_file(home / "damaged.jar", "not a zip");
  // The good jar comes first, so the former natives must stay in place until the last jar has been
  // read.
  EXPECT_FAILS(replace_version_natives(app, version, {{zip_of("good.jar", {"a.so"})}, {home / "damaged.jar"}}),
               testing::StartsWith("Minecraft native library is invalid: "));
  EXPECT_THAT(list_names(version.natives()), ElementsAre("former.so"));
  EXPECT_THAT(list_names(version.folder()), ElementsAre("natives"));
}

TEST_F(Unpacking, AZippedRuntimeStaysInsideItsFolder) {
  // The last entry climbs but ends up inside the folder as b, so it is accepted.
  const auto archive = zip_of("jre.zip", {"jre/bin/java", "jre\\bin\\javaw.exe", "a/../b"});
  EXPECT_EQ(extract_runtime_archive(archive, staging, 8, WINDOWS_HOST), staging / "jre/bin/javaw.exe");
  EXPECT_THAT(list_names(staging), ElementsAre("b", "jre"));

  for (const auto* name : {"/abs/file", "C:\\x", "a/../../b"}) {
    // The good entry comes first, yet the whole staging folder is gone after the refusal,
    // including what was unpacked before.
    EXPECT_FAILS(extract_runtime_archive(zip_of("bad.zip", {"bin/javaw.exe", name}), staging, 8, WINDOWS_HOST),
                 "Java runtime archive contains an unsafe path.");
    EXPECT_FALSE(path_exists(staging)) << name;
  }
}

}  // namespace
}  // namespace orvel
