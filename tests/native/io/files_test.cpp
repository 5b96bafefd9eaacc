#include <sys/stat.h>

#include "io/names.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;

TEST(Names, RefuseEveryWayOutOfAFolder) {
  for (const auto path : {""sv, "."sv, ".."sv, "..\0"sv, "/etc"sv, "a/../b"sv, "a\\b"sv, "C:x"sv, "a/C:/b"sv}) {
    EXPECT_FALSE(is_child_name(path)) << path;
    EXPECT_FALSE(safe_relative_path(path)) << path;
  }
  EXPECT_EQ(safe_relative_path("./a//..b/"), "a/..b");
  EXPECT_TRUE(is_inside("/a/b/c", "/a/b/"));
  EXPECT_FALSE(is_inside("/a/bc", "/a/b"));
  EXPECT_FALSE(is_inside("/a/b/../c", "/a/b"));
}

TEST(Files, ReadsOnlyRegularFilesWithinTheirLimit) {
  const TempDir dir;
  mkfifo((dir / "pipe").c_str(), 0600);
  put_file(dir / "file", "12345");
  std::filesystem::create_symlink(dir / "file", dir / "link");

  EXPECT_FAILS(read_file(dir / "pipe"), "Not a regular file");
  EXPECT_FAILS(read_file(dir / "file", 4), "File too large");
  EXPECT_FAILS(read_file(dir / "file\0.txt"sv), "the path holds a NUL byte");
  EXPECT_EQ(read_tail(dir / "link", 2), "45");
  EXPECT_FALSE(entry_metadata(dir / "link"));
  EXPECT_FALSE(read_file_if_exists(dir / "missing/file"));
}

TEST(Files, AWriteThatDoesNotLandLeavesNothingBehind) {
  const TempDir dir;
  put_file(dir / "taken/file", "first");
  EXPECT_FALSE(create_file_once(dir / "taken/file", "second"));
  EXPECT_FAILS(replace_file(dir / "taken", "over a folder"), "Is a directory");

  EXPECT_EQ(read_file(dir / "taken/file"), "first");
  EXPECT_THAT(list_names(dir.path()), testing::ElementsAre("taken"));
  EXPECT_THAT(list_names(dir / "taken"), testing::ElementsAre("file"));
}

}  // namespace
}  // namespace orvel
