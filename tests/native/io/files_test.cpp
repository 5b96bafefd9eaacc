/*
 * Checks the file helpers at their edges: which names may be joined to a folder, what may be read,
 * and what a failed or abandoned write leaves on disk. The tests work in temporary folders and
 * list them afterwards, so a stray staged file fails them too.
 */
#include <sys/stat.h>

#include "io/names.h"
#include "io/staging.h"
#include "support/paths.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;

TEST(Names, RefuseEveryWayOutOfAFolder) {
  // The sv suffix keeps the NUL in "..\0", which a plain C string would cut down to "..".
  for (const auto path : {""sv, "."sv, ".."sv, "..\0"sv, "/etc"sv, "a/../b"sv, "a\\b"sv, "C:x"sv, "a/C:/b"sv}) {
    EXPECT_FALSE(is_child_name(path)) << path;
    EXPECT_FALSE(safe_relative_path(path)) << path;
  }
  // Empty and "." segments are dropped, and "..b" is an ordinary name because only a whole ".."
  // segment climbs.
  EXPECT_EQ(safe_relative_path("./a//..b/"), "a/..b");
  EXPECT_TRUE(is_inside("/a/b/c", "/a/b/"));
  // Shares the text "/a/b" but not the folder: the match has to end at a separator.
  EXPECT_FALSE(is_inside("/a/bc", "/a/b"));
  EXPECT_FALSE(is_inside("/a/b/../c", "/a/b"));
}

TEST(Files, ReadsOnlyRegularFilesWithinTheirLimit) {
  const TempDir dir;
  // Opening a pipe that has no writer would normally block, so it has to be refused without
  // waiting for data.
  mkfifo((dir / "pipe").c_str(), 0600);
  put_file(dir / "file", "12345");
  std::filesystem::create_symlink(dir / "file", dir / "link");

  EXPECT_FAILS(read_file(dir / "pipe"), "Not a regular file");
  EXPECT_FAILS(read_file(dir / "file", 4), "File too large");
  // Cut at the NUL, this path would name the real file beside it.
  EXPECT_FAILS(read_file(dir / "file\0.txt"sv), "the path holds a NUL byte");
  EXPECT_EQ(read_tail(dir / "link", 2), "45");
  EXPECT_FALSE(entry_metadata(dir / "link"));
  EXPECT_FALSE(read_file_if_exists(dir / "missing/file"));
}

TEST(Files, AWriteThatDoesNotLandLeavesNothingBehind) {
  const TempDir dir;
  put_file(dir / "taken/file", "first");
  EXPECT_FALSE(create_file_once(dir / "taken/file", "second"));
  // The new content cannot take the place of a folder. The listings below show that its staged
  // copy is gone as well.
  EXPECT_FAILS(replace_file(dir / "taken", "over a folder"), "Is a directory");

  EXPECT_EQ(read_file(dir / "taken/file"), "first");
  EXPECT_THAT(list_names(dir.path()), testing::ElementsAre("taken"));
  EXPECT_THAT(list_names(dir / "taken"), testing::ElementsAre("file"));
}

TEST(Files, OnlyStagedFilesOfEndedWritesAreSweptAway) {
  const TempDir dir;
  const auto age = [&](std::string_view name, std::chrono::hours hours) {
    put_file(dir / name, "x");
    std::filesystem::last_write_time(dir / name, std::filesystem::file_time_type::clock::now() - hours);
  };
  age(".0123456789ab.tmp", 2h);
  age(".ba9876543210.tmp", 0h);
  for (const auto name : {".notes.tmp"sv, "0123456789ab.tmp"sv, ".0123456789abc.tmp"sv})
    age(name, 2h);
  std::filesystem::create_directory(dir / ".fedcba987654.tmp");

  // The cutoff lies one hour back. Only the first name has both the staged form, a dot and twelve
  // hex digits before .tmp, and an age of two hours.
  remove_stale_files(dir.path(), SystemClock().unix_ms() - 3'600'000);
  EXPECT_THAT(list_names(dir.path()), testing::ElementsAre(".0123456789abc.tmp", ".ba9876543210.tmp",
                                                           ".fedcba987654.tmp", ".notes.tmp", "0123456789ab.tmp"));
}

}  // namespace
}  // namespace orvel
