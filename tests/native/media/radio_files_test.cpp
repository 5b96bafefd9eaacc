/*
 * Checks how picked audio files are filtered, remembered and made available to the pages again. A
 * pick returns what was just taken and updates the stored list; a restore reads that list and
 * returns what still exists. Both also allow the files they return as assets, which the tests
 * check separately.
 */
#include "media/radio_files.h"

#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RadioFiles : public AppTest {
 protected:
  Path song(const std::string& name) {
    put_file(home / name);
    return home / name;
  }

  std::vector<Path> pick(const std::vector<Path>& paths) {
    desktop.dialogs.answers.push(as_json(paths));
    return pick_radio_files(app, lock);
  }

  std::vector<Path> stored() { return parse_record<std::vector<Path>>(read_file(list)); }

  RadioFileLock lock;
  const Path list = app_data_dir(app) / "radio-files.json";
};

TEST_F(RadioFiles, OnlyRealAudioFilesAreTaken) {
  const auto loud = song("loud.MP3");
  make_symbolic_link(home / "link.mp3", loud);
  create_folders(home / "album.ogg");
  // In turn: a link to a real song, a folder with an audio ending, a wrong ending, and a name that
  // has no ending at all.
  EXPECT_THAT(pick({home / "link.mp3", home / "album.ogg", song("notes.txt"), song("mp3")}), IsEmpty());
  // A pick that takes nothing leaves the list unwritten.
  EXPECT_FALSE(path_exists(list));
  EXPECT_THAT(pick({home / "link.mp3", loud}), ElementsAre(loud));
  EXPECT_TRUE(app.assets.is_allowed(loud));
}

TEST_F(RadioFiles, NewPicksComeFirstAndTheListIsCapped) {
  const auto kept = song("kept.ogg"), again = song("again.flac"), fresh = song("fresh.wav");
  std::vector<Path> earlier{kept, again};
  // Adds 598 entries for a missing file, which fills the list to 600.
  earlier.resize(600, home / "gone.mp3");
  put_file(list, json_text(earlier));

  EXPECT_THAT(pick({fresh, again}), ElementsAre(fresh, again));
  // A pick allows its own files; earlier ones wait for the restore.
  EXPECT_FALSE(app.assets.is_allowed(kept));
  EXPECT_THAT(restore_radio_files(app, lock), ElementsAre(fresh, again, kept));
  EXPECT_TRUE(app.assets.is_allowed(kept));
  // Moving "again" to the front and adding "fresh" makes 601, cut to 600. Missing files stay in
  // the list, though the restore leaves them out.
  EXPECT_EQ(stored().size(), 600);
  // The 200 limits a single pick, apart from the 600 for the list.
  EXPECT_EQ(pick(std::vector(250, fresh)).size(), 200);
}

TEST_F(RadioFiles, ADamagedListIsKeptAsideButAnUnreadableOneIsLeft) {
  const auto track = song("track.opus");
  const auto aside = [&] {
    std::vector<std::string> contents;
    for (const auto& copy : damaged_copies(list))
      contents.push_back(read_file(copy));
    return contents;
  };
  // Valid JSON of the wrong type counts as damaged, just like the truncated text further down.
  put_file(list, "[1]");
  EXPECT_THAT(restore_radio_files(app, lock), IsEmpty());
  pick({track});
  EXPECT_THAT(stored(), ElementsAre(track));
  put_file(list, R"(["/a.ogg", )");
  pick({track});
  EXPECT_THAT(stored(), ElementsAre(track));
  EXPECT_THAT(aside(), testing::UnorderedElementsAre("[1]", R"(["/a.ogg", )"));

  // A link to itself cannot be read by any user, yet a save could replace it.
  remove_entry(list);
  make_symbolic_link(list, list);
  // The pick has to fail here, since saving would replace a list whose content is unknown; the
  // restore merely returns nothing.
  EXPECT_FAILS(pick({track}), testing::Not(IsEmpty()));
  EXPECT_TRUE(inspect_entry(list)->is_link());
  EXPECT_THAT(restore_radio_files(app, lock), IsEmpty());
}

}  // namespace
}  // namespace orvel
