/*
 * Shrinks a tiny picture with known pixels and compares the resulting bytes, then checks that
 * encoding and decoding return the same picture.
 */
#include "io/image_scale.h"

#include "base/encoding.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Four pixels across and two down: black and white in turns on top, grey below.
PngImage stripes() {
  // Four bytes to a pixel, so each hex line is one row of 16 bytes.
  return {{4, 2, false},
          *hex_decode("000000ffffffffff000000ffffffffff"
                      "808080ff808080ff808080ff808080ff")};
}

TEST(ImageScale, AveragesWhatEachPixelCoversAndKeepsTheProportions) {
  // Each new pixel covers two by two old ones: (0 + 255 + 128 + 128) / 4 is 127.75, rounded to
  // 128, or 80 in hex.
  const auto half = shrink_to_width(stripes(), 2);
  EXPECT_EQ(half.header.width, 2);
  EXPECT_EQ(half.header.height, 1);
  EXPECT_EQ(hex_encode(half.rgba), "808080ff808080ff");
  EXPECT_EQ(hex_encode(shrink_to_width(stripes(), 1).rgba), "808080ff");
}

TEST(ImageScale, LeavesANarrowPictureAsItIs) {
  // The same width, a larger one and zero all return the picture unchanged.
  for (const uint32_t width : {4, 5, 0}) {
    EXPECT_EQ(shrink_to_width(stripes(), width).rgba, stripes().rgba) << width;
  }
}

TEST(ImageScale, AnEncodedPictureDecodesToTheSamePixels) {
  const auto picture = stripes();
  const auto decoded = decode_png(encode_png(picture), 1024);
  EXPECT_EQ(decoded.header.width, 4);
  EXPECT_EQ(decoded.rgba, picture.rgba);
}

}  // namespace
}  // namespace orvel
