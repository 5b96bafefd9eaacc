/*
 * Unpacks archives made by the real tar and gzip programs, so that the readers are held to what
 * those write. In the fixture, make_archive runs first and leaves a.tgz beside the folders source
 * and target; unpack_all then replays it into target, and a test looks at the disk or at the
 * returned verdict. The gzip test needs no fixture and works in memory.
 */
#include "io/tar.h"

#include "io/gzip.h"
#include "platform/process.h"
#include "support/test_app.h"

namespace orvel {
namespace {

class Tar : public testing::Test {
 protected:
  // The script runs in an empty folder; `pack` hands its arguments to the real tar.
  void make_archive(const std::string& script) {
    for (const auto* name : {"source", "target"}) {
      remove_tree(folder / name);
      create_folders(folder / name);
    }
    // -P keeps leading slashes and `..` in the names, which tar would otherwise strip, so such
    // names do reach the reader.
    const auto made = run_process(shell_command("pack() { tar -czPf ../a.tgz \"$@\"; }; " + script, folder / "source"));
    ASSERT_EQ(made.exit_code, 0) << made.errors;
  }

  bool unpack_all() {
    TarReader tar(File::open(folder / "a.tgz"));
    while (const auto entry = tar.next()) {
      // The first refused entry ends the run, and what was unpacked before it stays in target.
      if (!tar.unpack(*entry, folder / "target")) return false;
    }
    return true;
  }

  TempDir folder;
};

TEST_F(Tar, KeepsExecutablesAndLinksButNoSpecialModes) {
  make_archive(
      "mkdir bin lib; echo run > bin/java; chmod 6755 bin/java; echo text > lïes; ln lïes twin;"
      "ln -s ../bin/java lib/java; pack --format=pax .");
  ASSERT_TRUE(unpack_all());
  EXPECT_TRUE(is_executable_file(folder / "target/bin/java"));
  EXPECT_FALSE(is_executable_file(folder / "target/lïes"));
  using std::filesystem::perms;
  const auto special = perms::set_uid | perms::set_gid | perms::sticky_bit;
  EXPECT_EQ(std::filesystem::status(folder / "target/bin/java").permissions() & special, perms::none);
  EXPECT_EQ(read_link(folder / "target/lib/java"), "../bin/java");
  EXPECT_EQ(read_file(folder / "target/lïes"), "text\n");
  EXPECT_EQ(read_file(folder / "target/twin"), "text\n");
}

TEST_F(Tar, NothingLeavesTheTarget) {
  // In the last script the flags R and S limit the renaming to hard link targets: f stays f, while
  // g becomes a link to ../a.tgz, a file that does exist beside target.
  for (const auto* script : {
           "touch f; pack --transform s,f,../evil, f",
           "ln -s .. up; pack up",
           "ln -s /etc root; pack root",
           "ln -s . here; ln -s here/.. up; pack here up",
           "mkdir d; ln -s d link; touch d/f; pack d link link/f",
           "touch f; ln f g; pack --transform s,f,../a.tgz,RS f g",
       }) {
    make_archive(script);
    EXPECT_FALSE(unpack_all()) << script;
  }
  EXPECT_FALSE(path_exists(folder / "evil"));
}

TEST_F(Tar, AnArchiveThatEndsEarlyFails) {
  make_archive("seq 100000 > f; pack f");
  put_file(folder / "a.tgz", read_file(folder / "a.tgz").substr(0, 100'000));
  EXPECT_FAILS(unpack_all(), testing::Not(""));
}

TEST(Gzip, StopsAtTheLimitAndNoticesDamage) {
  const auto packed = run_process(shell_command("seq 50000 | gzip")).output;
  // The limit cuts the text without an error: four bytes hold two lines.
  EXPECT_EQ(gunzip(packed, 4), "1\n2\n");
  EXPECT_THAT(gunzip(packed, 1 << 20), testing::EndsWith("\n50000\n"));
  EXPECT_FAILS(gunzip(packed.substr(0, 500), 1 << 20), "the data ends early");
  EXPECT_FAILS(gunzip("plain text", 10), "incorrect header check");
}

}  // namespace
}  // namespace orvel
