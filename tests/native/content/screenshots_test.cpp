/*
 * Tests the screenshot gallery, where a picture is known by an id such as
 * 1.20.4/screenshots/a.png. The fixture puts one good picture among hidden, linked and folder
 * entries, and the tests then list, read, rename and delete by id. Thumbnails are files of their
 * own in the app's data folder: they are made on request, reused while the picture is unchanged,
 * and removed by a rename, a delete or the cleanup that a listing starts.
 */
#include "content/screenshots.h"

#include "content/screenshot_thumbnails.h"
#include "content_fixture.h"
#include "io/png.h"
#include "settings/folders.h"

namespace orvel {
namespace {

class Screenshots : public ContentTest {
 protected:
  // Member initialisers run before this body, so both paths are ready here although they are
  // declared further down.
  Screenshots() {
    put_file(folder / "a.png", "picture");
    put_file(instances / ".hidden/screenshots/b.png");
    create_folders(folder / "folder.png");
    make_symbolic_link(folder / "link.png", "a.png");
    make_symbolic_link(instance_dir(app, "linked") / "screenshots", folder);
  }

  const Path instances = profile.parent_path();
  const Path folder = profile / "screenshots";
};

TEST_F(Screenshots, OnlyListedFilesMayBeLoaded) {
  put_file(folder / ".png");
  put_file(folder / "notes.txt");
  put_file(instances / "1.8.9/screenshots/new.PNG");
  // Makes a.png the older one, since the list starts with the newest picture.
  move_file_time(folder / "a.png", -1h);

  const auto list = screenshots_list(app);
  ASSERT_EQ(column(list, &ScreenshotEntry::id), (Texts{"1.8.9/screenshots/new.PNG", "1.20.4/screenshots/a.png"}));
  // Listing a picture opens up that one path, not the folder around it.
  EXPECT_TRUE(app.assets.is_allowed(list[1].path));
  EXPECT_FALSE(app.assets.is_allowed(list[1].path.parent_path() / "notes.txt"));
}

TEST_F(Screenshots, AnIdReachesNothingButAScreenshot) {
  // These ids are malformed: empty, absolute, holding dot parts, or with another extension. Even a
  // path that leads back to the real a.png is refused.
  for (const auto* id : {"", "C:/x.png", "/1.20.4/screenshots/a.png", "./1.20.4/screenshots/a.png",
                         "1.20.4/../1.20.4/screenshots/a.png", "1.20.4/screenshots/a.jpg"}) {
    EXPECT_FAILS(screenshots_read(app, id), "Invalid screenshot path.") << id;
  }
  // These are well-formed paths, but they have the wrong depth or lead to something hidden, linked
  // or not a file.
  for (const auto* id : {"1.20.4/a.png", "screenshots/a.png", "x/1.20.4/screenshots/a.png", ".hidden/screenshots/b.png",
                         "1.20.4/screenshots/link.png", "1.20.4/screenshots/folder.png", "linked/screenshots/a.png"}) {
    EXPECT_FAILS(screenshots_read(app, id), "That file isn't a game screenshot.") << id;
  }
  EXPECT_FAILS(screenshots_read(app, "1.20.4/screenshots/gone.png"), StartsWith("Could not find screenshot: "));
  // Backslashes work as separators too.
  screenshots_delete(app, "1.20.4\\screenshots\\a.png");
  EXPECT_EQ(trashed(), Texts{"a.png"});
}

TEST_F(Screenshots, ANewNameIsCleanedAndReplacesNothing) {
  std::string id = "1.20.4/screenshots/a.png";
  EXPECT_FAILS(screenshots_rename(app, id, "# #"), "Give the screenshot a name with letters or numbers.");
  // The name is taken by link.png. A link blocks a name even though it is never listed as a
  // screenshot.
  EXPECT_FAILS(screenshots_rename(app, id, "link"), "A screenshot with that name already exists.");
  // A picture may keep its own name. Repeated .png endings shrink to one, and slashes go while
  // dots and letters beyond ASCII stay. The cut to 80 characters comes after the cleaning: done
  // first, it would leave only 78 of the x.
  const std::pair<std::string, std::string> cases[] = {
      {"a", "a.png"},
      {" My shot #1!.png.png ", "My shot 1.png"},
      {"../é²", "..é².png"},
      {"##" + std::string(100, 'x'), std::string(80, 'x') + ".png"},
  };
  for (const auto& [wish, name] : cases) {
    // The id changes with each rename, so it is taken from the returned list, where this picture
    // is the only entry.
    id = screenshots_rename(app, id, wish).at(0).id;
    EXPECT_EQ(read_file(folder / name), "picture");
  }
}

// Each pixel is four bytes of 0x80. Widening to size_t first keeps the product from wrapping at 32
// bits.
std::string grey_picture(uint32_t width, uint32_t height) {
  return encode_png({{width, height, false}, std::string(size_t{width} * height * 4, '\x80')});
}

TEST_F(Screenshots, AThumbnailIsMadeOnceAndFollowsTheFile) {
  const std::string id = "1.20.4/screenshots/wide.png";
  put_file(folder / "wide.png", grey_picture(1920, 1080));
  const auto thumbnail = screenshots_thumbnail(app, id);
  const auto header = read_png_header(read_file(thumbnail));
  // Both sides shrink by four, from 1920 by 1080, so the shape is kept.
  EXPECT_EQ(std::pair(header.width, header.height), std::pair(480U, 270U));
  EXPECT_TRUE(app.assets.is_allowed(thumbnail));
  // Darker below, where the gallery writes the caption.
  const auto pixels = decode_png(read_file(thumbnail), 1 << 20).rgba;
  EXPECT_EQ(pixels.substr(0, 4), std::string(4, '\x80'));
  // Looks at the first byte of the last pixel. Where char is signed, an unchanged 0x80 would read
  // as -128 and pass as dark without the cast.
  EXPECT_LT(static_cast<uint8_t>(pixels[pixels.size() - 4]), 0x40);

  const auto made = read_file(thumbnail);
  // An empty copy, one cut in half and one that is no PNG are each made again, with the same bytes
  // as before.
  for (const auto& damaged : {std::string(), made.substr(0, made.size() / 2), std::string("kept")}) {
    put_file(thumbnail, damaged);
    EXPECT_EQ(read_file(screenshots_thumbnail(app, id)), made) << damaged.size();
  }
  const auto written = inspect_entry(thumbnail)->modified_ns;
  screenshots_thumbnail(app, id);
  // An intact copy is reused without being written, so its time stays the same.
  EXPECT_EQ(inspect_entry(thumbnail)->modified_ns, written);
  // A new time on the picture leads to another thumbnail path, so an outdated copy can't be
  // mistaken for the current one.
  move_file_time(folder / "wide.png", 1h);
  const auto changed = screenshots_thumbnail(app, id);
  EXPECT_NE(changed, thumbnail);

  screenshots_rename(app, id, "other");
  EXPECT_FALSE(path_exists(changed));
  const auto renamed = screenshots_thumbnail(app, "1.20.4/screenshots/other.png");
  screenshots_delete(app, "1.20.4/screenshots/other.png");
  EXPECT_FALSE(path_exists(renamed));
}

TEST_F(Screenshots, ListingTheGalleryLeavesCopiesOnlyOfPicturesAsTheyAre) {
  const auto thumbnails = app_data_dir(app) / "thumbnails";
  for (const auto* name : {"kept.png", "gone.png", "saved again.png"})
    put_file(folder / name, grey_picture(640, 360));
  put_file(instances / "1.8.9/screenshots/old.png", grey_picture(640, 360));
  const auto kept = screenshots_thumbnail(app, "1.20.4/screenshots/kept.png").filename().string();
  for (const auto* id :
       {"1.20.4/screenshots/gone.png", "1.20.4/screenshots/saved again.png", "1.8.9/screenshots/old.png"})
    screenshots_thumbnail(app, id);
  // An older kind of copy, and what is no copy at all.
  put_file(thumbnails / (std::string(64, 'a') + ".png"));
  put_file(thumbnails / "notes.txt");
  put_file(thumbnails / ".7-staged.tmp");
  remove_entry(folder / "gone.png");
  move_file_time(folder / "saved again.png", 1h);
  remove_tree(instances / "1.8.9");
  clock.advance(1min);
  // Made as the gallery is listed, for a picture that the listing may not have seen.
  const auto fresh = std::string(64, 'b') + ".png";
  // The name has the same form as the copy of 64 a's, which is removed, and no picture belongs to
  // it either. Only its later time spares it.
  put_file(thumbnails / fresh);
  move_file_time(thumbnails / fresh, 1min);

  screenshots_list(app);
  // The cleanup runs as a background task, so the names can be compared only after the tasks have
  // ended.
  ASSERT_TRUE(app.tasks.stop(10s));
  // Three copies go because their picture was deleted, saved again or lost with its instance.
  // Files not named like a copy are left alone.
  EXPECT_THAT(list_names(thumbnails), testing::UnorderedElementsAre(kept, fresh, "notes.txt", ".7-staged.tmp"));
}

TEST_F(Screenshots, AThumbnailOfABrokenPictureFails) {
  // The picture holds plain text, so it passes as a screenshot by its name and fails only when it
  // is decoded.
  EXPECT_FAILS(screenshots_thumbnail(app, "1.20.4/screenshots/a.png"),
               StartsWith("Could not make a small picture of "));
  EXPECT_FAILS(screenshots_thumbnail(app, "1.20.4/screenshots/link.png"), "That file isn't a game screenshot.");
}

}  // namespace
}  // namespace orvel
