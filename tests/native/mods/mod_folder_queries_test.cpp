/*
 * Checks questions asked of a mods folder and the placing of a downloaded jar in it: which mods
 * depend on another, whether the folder has changed, what a jar's hash is, and which older jars a
 * download replaces. The tests work on real files, because names, sizes, times and links decide
 * the answers.
 */
#include <functional>

#include "base/digest.h"
#include "mods/mod_dependents.h"
#include "mods/mod_fit.h"
#include "mods/modrinth/identify.h"
#include "mods/modrinth/placement.h"
#include "mods/mods_signature.h"
#include "mods_fixture.h"

namespace orvel {
namespace {

using ModFolderTest = ModsTest;

TEST_F(ModFolderTest, DependentsAreFoundThroughOtherModsAndCycles) {
  // late needs Core, and early needs late, so both are found, the nearer first. Core needs late in
  // turn, yet the search ends and doesn't list Core itself. off.jar is switched off, so neither it
  // nor unrelated.jar, which needs it, appears.
  put_mod("Core.jar", {"late"});
  put_mod("early.jar", {"LATE"});
  put_mod("late.jar", {"core", "early"});
  put_mod("off.jar.disabled", {"core"});
  put_mod("unrelated.jar", {"off"});

  Texts found;
  for (const auto& dependent : mods_dependents(app, PROFILE, "Core.jar"))
    found.push_back(dependent.file);
  EXPECT_EQ(found, (Texts{"late.jar", "early.jar"}));
  EXPECT_THROW(mods_dependents(app, PROFILE, "gone.jar"), Error);
}

// A jar rewritten in place keeps its name and size: only its time tells.
void rewrite_in_place(const Path& file) {
  put_file(file, "xyz");
  // Five seconds is more than a coarse file clock could hide, so the time surely differs from the
  // one before.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
}

TEST_F(ModFolderTest, TheSignatureChangesWithTheModsAndTheModsFileOnly) {
  ModsSignatures signatures;
  const auto empty = signatures.of(app, "1.21");
  EXPECT_EQ(empty.size(), SHA1_HEX_DIGITS);
  // The steps run in this order on one folder and build on each other: c.jar is removed after it
  // was added, and the link made further down points to the name B.jar gets when switched off.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"added", [&] { put_file(mods_dir / "c.jar", "abc"); }},
      {"added by a name no publisher uses", [&] { put_file(mods_dir / "100%speed#2.jar", "abc"); }},
      {"removed", [&] { std::filesystem::remove(mods_dir / "c.jar"); }},
      {"switched off", [&] { std::filesystem::rename(mods_dir / "B.jar", mods_dir / "B.jar.disabled"); }},
      {"rewritten", [&] { rewrite_in_place(mods_dir / "a.jar.disabled"); }},
      {"mods file", [&] { rewrite_in_place(mods_dir / ".orvel-mods.json"); }},
  };
  const std::vector<std::pair<const char*, std::function<void()>>> others = {
      {"notes", [&] { rewrite_in_place(mods_dir / "notes.txt"); }},
      {"inner", [&] { rewrite_in_place(mods_dir / "folder.jar/inner.jar"); }},
      {"link", [&] { make_symbolic_link(mods_dir / "other.jar", mods_dir / "B.jar.disabled"); }},
  };
  for (const auto* name : {"a.jar.disabled", "B.jar", ".orvel-mods.json", "notes.txt", "folder.jar/inner.jar"})
    put_file(mods_dir / name, "abc");
  make_symbolic_link(mods_dir / "link.jar", mods_dir / "B.jar");
  auto before = signatures.of(app, PROFILE);
  EXPECT_NE(before, empty);
  for (const auto& [what, change] : changes) {
    change();
    const auto after = signatures.of(app, PROFILE);
    // The signature from the long-lived object must equal one worked out afresh, so nothing it
    // remembers may outlast a change.
    EXPECT_EQ(after, mods_signature(mods_dir)) << what;
    EXPECT_NE(after, before) << what;
    before = after;
  }
  for (const auto& [what, change] : others) {
    change();
    EXPECT_EQ(signatures.of(app, PROFILE), before) << what;
  }
}

TEST_F(ModFolderTest, OnlyPlainFilesWithinTheLimitAreHashed) {
  const auto jar = mods_dir / "a.jar";
  put_file(jar, "abc");
  EXPECT_EQ(hash_mod_file(jar), "a9993e364706816aba3e25717850c26c9cd0d89d");
  make_symbolic_link(mods_dir / "link.jar", jar);
  EXPECT_THROW(hash_mod_file(mods_dir / "link.jar"), Error);
  // One byte over the limit is enough to be refused; growing the file saves writing that many
  // bytes.
  std::filesystem::resize_file(jar, MAX_MOD_FILE_BYTES + 1);
  EXPECT_THROW(hash_mod_file(jar), Error);
}

TEST_F(ModFolderTest, ADownloadReplacesItsNamesakeInAnyCase) {
  put_mod("LAMPS.jar");
  // The recorded project is another one, so the old jar can't be found by its project. Its record
  // has to go along with the jar.
  put_file(mods_dir / ".orvel-mods.json", R"({"sources": {"LAMPS.jar": {"project": "other"}}})");
  const auto download = mods_dir.parent_path() / "lamps.jar";
  put_file(download, "new");

  place_modrinth_mod(mods_dir, download, {.project = "lamps"}, "LAMPS");
  EXPECT_EQ(files(), Texts{"lamps.jar"});
  EXPECT_THAT(read_mod_profiles(mods_dir).sources, testing::ElementsAre(testing::Key("lamps.jar")));
}

// What an install cut short left: the new jar moved in before its source was recorded, beside the recorded old one.
TEST_F(ModFolderTest, AnInstallLeavesOneSwitchedOnJarOfItsMod) {
  put_file(mods_dir / "lamps-1.jar", fabric_jar("lamps"));
  put_file(mods_dir / "lamps-2.jar", fabric_jar("lamps"));
  put_file(mods_dir / "lamps-0.jar.disabled", fabric_jar("lamps"));
  put_file(mods_dir / "lanterns.jar", fabric_jar("lanterns"));
  put_file(mods_dir / ".orvel-mods.json", R"({"sources": {"lamps-1.jar": {"project": "lamps"}}})");
  const auto download = mods_dir.parent_path() / "lamps-3.jar";
  put_file(download, fabric_jar("lamps"));

  // lamps-1 can be found by its recorded project, but lamps-2 has no record and can be told just
  // by the id inside it. The switched-off lamps-0 and the other mod, lanterns, stay.
  place_modrinth_mod(mods_dir, download, {.project = "lamps", .version = "3"}, "lamps");
  EXPECT_EQ(files(), (Texts{"lamps-0.jar.disabled", "lamps-3.jar", "lanterns.jar"}));
  EXPECT_THAT(read_mod_profiles(mods_dir).sources, testing::ElementsAre(testing::Key("lamps-3.jar")));
}

}  // namespace
}  // namespace orvel
