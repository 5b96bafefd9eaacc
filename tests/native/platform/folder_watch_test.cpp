/*
 * Checks that a folder watch reports a change once and is quiet until the next, that reading a
 * file is no change, and that a missing path, a file or a symbolic link can't be watched.
 */
#include "platform/folder_watch.h"

#include <functional>

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(FolderWatch, TellsWhatChangesTheFolderAndNotWhatReadsIt) {
  const TempDir home;
  const auto folder = home / "mods";
  put_file(folder / "a.jar", "a");
  put_file(folder / "inner/b.jar", "b");
  FolderWatch watch(folder);
  EXPECT_FALSE(watch.changed());

  // The order matters: c.jar is added, then renamed, then removed, each step working on what the
  // one before left.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"added", [&] { put_file(folder / "c.jar", "c"); }},
      {"written in place", [&] { put_file(folder / "a.jar", "A"); }},
      {"touched", [&] { std::filesystem::last_write_time(folder / "a.jar", std::filesystem::file_time_type()); }},
      {"renamed", [&] { std::filesystem::rename(folder / "c.jar", folder / "c.jar.disabled"); }},
      {"removed", [&] { std::filesystem::remove(folder / "c.jar.disabled"); }},
  };
  for (const auto& [what, step] : steps) {
    step();
    EXPECT_TRUE(watch.changed()) << what;
    // The first question uses up the change, so the second must find none.
    EXPECT_FALSE(watch.changed()) << what;
  }
  EXPECT_EQ(read_file(folder / "a.jar"), "A");
  EXPECT_FALSE(watch.changed());

  // A watch whose folder was moved away keeps saying "changed" instead of settling.
  std::filesystem::rename(folder, home / "moved");
  for (int ask = 0; ask < 2; ask++)
    EXPECT_TRUE(watch.changed());
}

TEST(FolderWatch, RefusesWhatIsNoFolder) {
  const TempDir home;
  put_file(home / "file", "");
  create_folders(home / "folder");
  make_symbolic_link(home / "link", home / "folder");
  for (const auto* name : {"missing", "file", "link"})
    EXPECT_THROW(FolderWatch(home / name), Error) << name;
}

}  // namespace
}  // namespace orvel
