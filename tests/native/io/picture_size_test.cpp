#include "io/picture_size.h"

#include "platform/process.h"
#include "support/pictures.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Real encoders make every kind from plain pictures of 300 by 200 pixels.
class PictureSizes : public testing::Test {
 protected:
  PictureSizes() {
    std::string pixels;
    for (int pixel = 0; pixel < 300 * 200; ++pixel)
      pixels += {static_cast<char>(pixel), static_cast<char>(pixel >> 8), '\x40'};
    put_file(folder / "plain.ppm", "P6\n300 200\n255\n" + pixels);
    put_file(folder / "grey.ppm", "P6\n300 200\n255\n" + std::string(pixels.size(), '\x80'));
  }

  std::string encoded(std::string_view line) const {
    const auto result = run_process(shell_command(std::string(line) + " 2>/dev/null", folder.path()));
    EXPECT_EQ(result.exit_code, 0) << line;
    return result.output;
  }

  TempDir folder;
};

TEST_F(PictureSizes, EveryKindSaysItsSize) {
  const std::string_view lines[] = {
      "pnmtopng plain.ppm",
      "pnmtojpeg plain.ppm",
      "pnmtojpeg --progressive plain.ppm",
      "pnmtojpeg plain.ppm > plain.jpg; head -c 2 plain.jpg; printf '\\000\\000'; tail -c +3 plain.jpg",
      "ppmquant 256 plain.ppm | ppmtogif",
      "cwebp -quiet plain.ppm -o -",
      "cwebp -quiet -lossless plain.ppm -o -",
      "img2webp -q 10 plain.ppm grey.ppm -o /dev/stdout",
  };
  for (const auto line : lines) {
    const auto picture = encoded(line);
    EXPECT_EQ(picture_size(picture), PictureSize(300, 200)) << line;
    EXPECT_TRUE(is_showable_picture(picture)) << line;
    EXPECT_FALSE(is_showable_picture(picture.substr(0, 20))) << line;
  }
}

TEST_F(PictureSizes, APictureTooLargeToDecodeIsRefusedFromItsHeader) {
  EXPECT_TRUE(is_showable_picture(png_declaring_size(4096, 4096)));
  EXPECT_FALSE(is_showable_picture(png_declaring_size(4097, 4096)));
  EXPECT_FALSE(is_showable_picture(png_declaring_size(20'000, 20'000)));

  // A frame placed far outside the screen that the header declares.
  auto gif = encoded("ppmquant 256 plain.ppm | ppmtogif");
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
