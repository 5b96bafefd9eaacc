/*
 * Moves files, folders and links into a trash folder below a temporary home and checks both halves
 * of the result. The entry itself goes under files, and a record of the same name under info holds
 * its former path and the deletion time. A failed move must leave neither a record nor a missing
 * original.
 */
#include "platform/trash.h"

#include "support/test_app.h"

namespace orvel {
namespace {

class Trash : public testing::Test {
 protected:
  TempDir home;
  KnownFolders folders{.data_home = home / "data"};
  Path trash = home / "data/Trash";
};

TEST_F(Trash, KeepsEveryEntryOfOneNameAndWhereItCameFrom) {
  for (const auto* content : {"first", "second"}) {
    put_file(home / "saves/My World/level.dat", content);
    // The trailing slash must not leave the entry without a name: it is still filed as My World,
    // and the second one as My World.2.
    move_to_trash(folders, home / "saves/My World/");
  }
  EXPECT_FALSE(path_exists(home / "saves/My World"));
  EXPECT_EQ(read_file(trash / "files/My World/level.dat"), "first");
  EXPECT_EQ(read_file(trash / "files/My World.2/level.dat"), "second");
  EXPECT_THAT(read_file(trash / "info/My World.2.trashinfo"),
              testing::MatchesRegex("\\[Trash Info]\nPath=/.*/saves/My%20World\nDeletionDate=[-0-9]{10}T[:0-9]{8}\n"));
}

TEST_F(Trash, RecordsANameThatLooksEscapedAsItIs) {
  put_file(home / "mods/100%25 speed#1.jar");
  move_to_trash(folders, home / "mods/100%25 speed#1.jar");
  // The percent sign is escaped as well, so 100%25 becomes 100%2525 and decodes back to the name
  // as it was.
  EXPECT_THAT(read_file(trash / "info/100%25 speed#1.jar.trashinfo"),
              testing::HasSubstr("/mods/100%2525%20speed%231.jar\n"));
}

TEST_F(Trash, TakesALinkAndNotItsTarget) {
  put_file(home / "target");
  make_symbolic_link(home / "link", home / "target");
  move_to_trash(folders, home / "link");
  EXPECT_TRUE(is_file(home / "target"));
  EXPECT_TRUE(inspect_entry(trash / "files/link").value().is_link());
}

TEST_F(Trash, AFailureLeavesTheEntryAndNoRecord) {
  EXPECT_FAILS(move_to_trash(folders, home / "missing"), "No such file or directory");
  EXPECT_THAT(list_names(trash / "info"), testing::IsEmpty());

  put_file(home / "mod.jar");
  remove_tree(trash);
  // A plain file now stands where the trash folder belongs, so the move has to fail before it
  // touches the mod.
  put_file(trash);
  EXPECT_FAILS(move_to_trash(folders, home / "mod.jar"), "the trash folder is not this user's own");
  EXPECT_TRUE(is_file(home / "mod.jar"));
}

}  // namespace
}  // namespace orvel
