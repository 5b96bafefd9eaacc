#include "io/picture_size.h"

#include "platform/process.h"
#include "support/pictures.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Every kind made by a real encoder, from pictures of 300 by 200 pixels, as the page's tests have them too.
class PictureSizes : public testing::Test {
 protected:
  PictureSizes() {
    const auto made = run_process(shell_command(fmt::format("'{}' .", ENCODED_PICTURES_SCRIPT), folder.path()));
    EXPECT_EQ(made.exit_code, 0) << made.output;
  }

  std::string picture(std::string_view name) const { return read_file(folder / name); }

  TempDir folder;
};

TEST_F(PictureSizes, EveryKindSaysItsSize) {
  size_t kinds = 0;
  for (const auto& entry : list_folder_sorted(folder.path())) {
    if (entry.name.ends_with(".ppm")) continue;
    ++kinds;
    const auto bytes = picture(entry.name);
    EXPECT_EQ(picture_size(bytes), PictureSize(300, 200)) << entry.name;
    EXPECT_TRUE(is_showable_picture(bytes)) << entry.name;
    EXPECT_FALSE(is_showable_picture(bytes.substr(0, 20))) << entry.name;
  }
  // PNG, three of JPEG, GIF and three of WebP.
  EXPECT_EQ(kinds, 8);
}

TEST_F(PictureSizes, APictureTooLargeToDecodeIsRefusedFromItsHeader) {
  EXPECT_TRUE(is_showable_picture(png_declaring_size(4096, 4096)));
  EXPECT_FALSE(is_showable_picture(png_declaring_size(4097, 4096)));
  EXPECT_FALSE(is_showable_picture(png_declaring_size(20'000, 20'000)));

  // A frame placed far outside the screen that the header declares.
  auto gif = picture("gif.gif");
  const auto colour_table = 3 * (2 << (gif[10] & 7));
  const auto frame = 13 + colour_table;
  ASSERT_EQ(gif[frame], '\x2c');
  gif.replace(frame + 1, 4, "\x20\x4e\x20\x4e");
  EXPECT_EQ(picture_size(gif), PictureSize(20300, 20200));
  EXPECT_FALSE(is_showable_picture(gif));

  for (const auto* other : {"BM and a bitmap", "<svg/>", "", "RIFF"})
    EXPECT_FALSE(is_showable_picture(other)) << other;
}

}  // namespace
}  // namespace orvel
