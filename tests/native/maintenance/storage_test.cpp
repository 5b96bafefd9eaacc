/*
 * Checks the storage report and the cleaning that follows from it. The tests write files of known
 * sizes below the game folder and compare the sums by hand. Since age decides what may be cleaned,
 * they move the test clock and leave the files' times alone. The cleaning must return the same
 * number of bytes that the report announced just before.
 */
#include "content/screenshot_thumbnails.h"
#include "maintenance/storage_clean.h"
#include "maintenance/storage_report.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

class Storage : public AppTest {
 protected:
  // The path is taken relative to the game folder, but an absolute one replaces it, which lets a
  // test write to the app data folder as well.
  void put(const Path& path, size_t bytes) { put_file(game / path, std::string(bytes, 'x')); }
  void set_age(const Path& path, Duration age) {
    // This moves the clock, not the file, so every other file ages along with it.
    clock.set_unix_ms(inspect_entry(game / path)->modified_ms() + age.count());
  }

  RunningGames games;
  const Path game = game_dir(app);
};

TEST_F(Storage, TheReportSortsBytesIntoGroupsAndProfiles) {
  EXPECT_EQ(json_text(storage_report(app)), R"({"total":0,"groups":[],"versions":[],"cleanable":0})");
  EXPECT_EQ(storage_clean(app, games), 0);

  put("assets/objects/a", 1);
  put("instances/b/saves/w/level.dat", 2);
  put("instances/a/Logs/old.part", 1);
  put("instances/a/screenshots", 1);
  put("instances/c/shaderpacks/s.zip", 8);
  put("instances/not listed/saves/x", 100);
  put("runtime/x", 100);
  // Had the link been followed, profile b would grow by the 100 bytes in runtime.
  make_symbolic_link(game / "instances/b/linked", game / "runtime");
  put(app_data_dir(app) / "runtime/java", 16);
  // The Java folder can now be reached by two paths but must be counted once, as 16.
  make_symbolic_link(shared_data_dir(app), app_data_dir(app));

  const auto report = storage_report(app);
  std::vector<std::string> groups;
  for (const auto& group : report.groups)
    groups.push_back(fmt::format("{} {}", group.id, group.bytes));
  // "other" is the old.part file and the screenshots entry of profile a, 1 byte each; the 100
  // bytes under "not listed" and in runtime appear nowhere, so the total is 1 + 2 + 8 + 16 + 2 =
  // 29.
  EXPECT_THAT(groups, testing::ElementsAre("game 1", "worlds 2", "packs 8", "java 16", "other 2"));
  // Largest first; a and b tie at 2 bytes and fall back to the order of their ids.
  EXPECT_EQ(json_text(report.versions), R"([{"id":"c","bytes":8},{"id":"a","bytes":2},{"id":"b","bytes":2}])");
  EXPECT_EQ(report.total, 29);
  EXPECT_EQ(report.cleanable, 0);
}

TEST_F(Storage, CleaningRemovesExactlyWhatTheReportCalledCleanable) {
  const Path profile = "instances/1.8.9";
  const auto old = {"logs/a.log.gz", "logs/deep/B.LOG", "crash-reports/crash.txt", "logs/x.part"};
  // Each has a reason to stay: the current log in any case, a file that is no log, a log inside a
  // world, and one that can be reached only through the links made below.
  const auto kept = {"logs/Latest.log", "logs/notes.txt", "saves/w/old.log", "../../elsewhere/old.log"};
  for (const auto& files : {old, kept}) {
    for (const auto* file : files)
      put(profile / file, 10);
  }
  make_symbolic_link(game / profile / "logs/linked", game / "elsewhere");
  create_folders(game / "instances/other");
  make_symbolic_link(game / "instances/other/logs", game / "elsewhere");

  // The time is measured from a.log.gz, written before the other three, so at 72h just 10 bytes
  // count and an hour later all 4 × 10.
  set_age(profile / "logs/a.log.gz", 72h);
  EXPECT_EQ(storage_report(app).cleanable, 10);
  clock.advance(1h);
  EXPECT_EQ(storage_report(app).cleanable, 40);

  games.add(1, {});
  EXPECT_FAILS(storage_clean(app, games), "Close Minecraft before changing profile files.");
  games.remove(1);
  EXPECT_EQ(storage_clean(app, games), 40);
  for (const auto* file : old)
    EXPECT_FALSE(path_exists(game / profile / file)) << file;
  for (const auto* file : kept)
    EXPECT_TRUE(path_exists(game / profile / file)) << file;
}

TEST_F(Storage, CleaningTakesTheSmallCopiesOfPicturesThatAreGone) {
  const auto thumbnails = app_data_dir(app) / "thumbnails";
  const Path picture = "instances/1.8.9/screenshots/a.png";
  put(picture, 1);
  // The name depends on the picture's path and file data, so it can be worked out only once the
  // picture exists.
  const auto current = thumbnail_name(canonical_path(game / picture), *inspect_entry(game / picture));
  put_file(thumbnails / current, std::string(7, 'x'));
  // Shaped like a thumbnail's name but belonging to no picture, unlike notes.txt, which is not
  // ours to remove.
  const auto stale = std::string(64, 'f') + ".png";
  put_file(thumbnails / stale, std::string(5, 'x'));
  put_file(thumbnails / "notes.txt", std::string(3, 'x'));
  clock.advance(1min);

  EXPECT_EQ(storage_report(app).cleanable, 5);
  EXPECT_EQ(storage_clean(app, games), 5);
  EXPECT_EQ(list_names(thumbnails), (std::vector<std::string>{current, "notes.txt"}));
}

}  // namespace

}  // namespace orvel
