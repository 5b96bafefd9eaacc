/*
 * Tests the life of a world: it is listed from the saves folder, packed into a zip in the backups
 * folder, pruned, trashed or restored. A backup's file name carries the world's name and a time in
 * milliseconds, as in W__777.zip, and pruning and restoring both rely on it. Most tests build the
 * folders by hand and then check what a refused or finished call leaves behind.
 */
#include "content/content_folders.h"
#include "content/world_backups.h"
#include "content/world_restore.h"
#include "content_fixture.h"
#include "io/gzip.h"
#include "io/zip.h"

namespace orvel {
namespace {

using namespace std::string_literals;

class Worlds : public ContentTest {
 protected:
  const Path saves = content_dir(app, PROFILE, SAVES_FOLDER);
  const Path backups = content_dir(app, PROFILE, BACKUPS_FOLDER);
};

TEST_F(Worlds, AreListedByLastPlayUnderTheirOwnNameWhereItCanBeRead) {
  // The name follows a two-byte length. Here it promises 9 bytes and only 5 follow, so the
  // folder's name is used.
  put_file(saves / "cut/level.dat", gzip("LevelName\0\x09short"s));
  // The length bytes 1 and 1 mean 257, which is 253 spaces and the four letters of Home; the
  // spaces are then trimmed.
  put_file(saves / "named/level.dat", gzip("..LevelName\x01\x01"s + std::string(253, ' ') + "Home.."));
  // This file isn't compressed, so its name x isn't read and the folder's name stands in.
  put_file(saves / "plain/level.dat", "LevelName\0\x01x"s);
  put_file(saves / "no world/level.dat/file");
  make_symbolic_link(saves / "link", "named");
  move_file_time(saves / "cut/level.dat", -1h);
  move_file_time(saves / "named/level.dat", 1h);
  EXPECT_EQ(column(worlds_list(app, PROFILE), &WorldEntry::name), (Texts{"Home", "plain", "cut"}));
}

TEST_F(Worlds, ThoseTooLargeAreListedButNotBackedUp) {
  put_file(saves / "Many/level.dat", "x");
  // Together with level.dat this is one file more than the limit. Hard links give each entry its
  // one byte without writing new data.
  for (size_t index = 0; index < MAX_CONTENT_ENTRIES; ++index)
    make_hard_link(saves / "Many" / std::to_string(index), saves / "Many/level.dat");
  put_file(saves / "Vast/level.dat");
  put_file(saves / "Vast/sparse");
  resize_file(saves / "Vast/sparse", MAX_WORLD_BYTES + 1);
  move_file_time(saves / "Many/level.dat", 1h);

  // The scan stops at the limit, so the size counts one byte for each entry up to it and the world
  // still appears in the list.
  EXPECT_EQ(worlds_list(app, PROFILE).at(0).size, MAX_CONTENT_ENTRIES);
  EXPECT_FAILS(worlds_backup(app, PROFILE, "Many"), "This folder contains too many files to scan.");
  EXPECT_FAILS(worlds_backup(app, PROFILE, "Vast"), "This world exceeds the 4 GB backup limit.");
  EXPECT_EQ(list_names(backups), Texts{});
}

TEST_F(Worlds, PruningSparesOtherWorldsAndTheNewBackupEvenWhenItLooksOldest) {
  put_file(saves / "W/level.dat");
  // This belongs to a world called W__2, so pruning the backups of W must not count or remove it.
  put_file(backups / "W__2__0.zip");
  for (int index = 0; index < 10; ++index) {
    const auto file = backups / fmt::format("W__{}.zip", index);
    put_file(file);
    // Dates all ten files later than the backup about to be made, so by file time the new one
    // looks oldest.
    move_file_time(file, 1h * (index + 1));
  }
  clock.set_unix_ms(777);
  const auto files = column(worlds_backup(app, PROFILE, "W"), &WorldBackup::file);
  // Ten backups of W remain, the new one among them, and the other world's backup makes eleven.
  // W__0.zip is the one that goes.
  EXPECT_EQ(files.size(), 11u);
  EXPECT_THAT(files, testing::IsSupersetOf({"W__777.zip", "W__2__0.zip", "W__1.zip"}));
  EXPECT_FALSE(path_exists(backups / "W__0.zip"));
}

TEST_F(Worlds, TwoBackupsWithinOneMillisecondBothStay) {
  put_file(saves / "W/level.dat", "first");
  clock.set_unix_ms(500);
  worlds_backup(app, PROFILE, "W");
  put_file(saves / "W/level.dat", "second");
  // The clock still stands at 500, so the second backup takes the next free number, 501, instead
  // of replacing the first.
  const auto files = column(worlds_backup(app, PROFILE, "W"), &WorldBackup::file);

  EXPECT_THAT(files, testing::UnorderedElementsAre("W__500.zip", "W__501.zip"));
  EXPECT_EQ(ZipReader(backups / "W__500.zip").read("W/level.dat", 100), "first");
  EXPECT_EQ(ZipReader(backups / "W__501.zip").read("W/level.dat", 100), "second");
}

TEST_F(Worlds, ADeletedBackupGoesToTheTrash) {
  put_file(backups / "W__1.zip");
  put_file(backups / "x__1.zip/file");
  EXPECT_FAILS(worlds_delete_backup(app, PROFILE, "x__1.zip"), "That backup isn't a file.");
  EXPECT_TRUE(worlds_delete_backup(app, PROFILE, "W__1.zip").empty());
  EXPECT_EQ(trashed(), Texts{"W__1.zip"});
}

TEST_F(Worlds, AHostileBackupIsRefusedAndLeavesNothing) {
  const auto* unsafe = "This backup contains an unsafe file path.";
  const auto* wrong_size = "This backup contains an invalid file size.";
  // In turn: paths that climb out or are absolute, a link, sizes declared one byte too small and
  // too large, a total judged by declared size alone, a bad checksum, and a second path to the
  // level.dat already restored.
  const std::pair<TestZipEntry, const char*> cases[] = {
      {{"../x"}, unsafe},
      {{"/x"}, unsafe},
      {{"C:/x"}, unsafe},
      {{"a\\..\\..\\x"}, unsafe},
      {{.name = "W/link", .content = "/etc", .unix_mode = ZIP_LINK_MODE}, "This backup contains a symbolic link."},
      {{.name = "W/more", .content = "12345", .declared_size = 4}, wrong_size},
      {{.name = "W/less", .content = "12345", .declared_size = 6}, wrong_size},
      {{.name = "W/vast", .declared_size = 0xFFFF'FFFE}, "This backup is larger than the 4 GB restore limit."},
      {{.name = "W/rotten", .content = "12345", .wrong_checksum = true}, "Could not restore backup data: "},
      {{"W/./level.dat"}, "Could not restore backup file: "},
  };
  for (const auto& [entry, sentence] : cases) {
    SCOPED_TRACE(entry.name);
    // A good entry comes first, so a refusal at the second one must also clear away what was
    // restored before it.
    put_zip(backups / "W__1.zip", {{"W/level.dat", "level"}, entry});
    EXPECT_FAILS(worlds_restore(app, PROFILE, "W__1.zip"), StartsWith(sentence));
    EXPECT_EQ(list_names(saves), Texts{});
  }
}

TEST_F(Worlds, OnlyABackupOfAWorldIsRestored) {
  put_file(backups / "Text__1.zip", "no archive");
  // One entry more than the limit.
  put_zip(backups / "Many__1.zip", std::vector(MAX_CONTENT_ENTRIES + 1, TestZipEntry{"x"}));
  // The four archives are alike, so only the file name decides. It needs a world's name and a
  // time, and that world's folder must be inside.
  for (const auto* file : {"W.zip", "__1.zip", "Other__1.zip", "W__1.zip"})
    put_zip(backups / file, {{"./"}, {"W\\level.dat"}});

  EXPECT_FAILS(worlds_restore(app, PROFILE, "Text__1.zip"), "This backup looks damaged.");
  EXPECT_FAILS(worlds_restore(app, PROFILE, "Many__1.zip"), "This backup contains too many files.");
  EXPECT_FAILS(worlds_restore(app, PROFILE, "W.zip"), "This backup has an invalid name.");
  EXPECT_FAILS(worlds_restore(app, PROFILE, "__1.zip"), "This backup has an invalid name.");
  EXPECT_FAILS(worlds_restore(app, PROFILE, "Other__1.zip"), "This backup doesn't contain a Minecraft world.");
  worlds_restore(app, PROFILE, "W__1.zip");
  // The restored world gets a name of its own, even with no W in the saves folder.
  EXPECT_EQ(list_names(saves), Texts{"W (restored)"});
}

}  // namespace
}  // namespace orvel
