/*
 * Checks the dark shade drawn over the lower part of a picture. Columns one pixel wide make each
 * row a single pixel, so the strength at each height can be read straight from its bytes. Opaque
 * pixels only darken, while see-through ones also gain alpha.
 */
#include "io/image_shade.h"

#include "base/encoding.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// One column of four rows, each pixel the same.
PngImage column_of(std::string_view pixel_hex) {
  std::string rgba;
  for (int row = 0; row < 4; ++row)
    rgba += *hex_decode(pixel_hex);
  return {{1, 4, false}, rgba};
}

// The offset of row * 4 holds only for pictures one pixel wide.
std::string row_hex(const PngImage& image, size_t row) {
  return hex_encode(image.rgba.substr(row * 4, 4));
}

TEST(ImageShade, DarkensEvenlyFromWhereItStartsToTheBottom) {
  auto image = column_of("c8c8c8ff");
  // The shade starts at row 2 of 4 and reaches its full strength in the last row. From c8, which
  // is 200, row 2 keeps three quarters, 150 or 96 in hex, and row 3 keeps half, 100 or 64 in hex.
  shade_bottom(image, {.from = 0.5, .strength = 0.5});
  EXPECT_EQ(row_hex(image, 0), "c8c8c8ff");
  EXPECT_EQ(row_hex(image, 1), "c8c8c8ff");
  EXPECT_EQ(row_hex(image, 2), "969696ff");  // a quarter covered
  EXPECT_EQ(row_hex(image, 3), "646464ff");  // half covered
}

TEST(ImageShade, CoversSeeThroughPixelsAsBlackDrawnOverThemWould) {
  struct Case {
    std::string_view pixel;
    std::string_view shaded;
  };
  const Case cases[] = {
      {"ffffff00", "00000080"},  // nothing under it: the shade itself
      {"ffffff80", "555555c0"},  // half of white under half of black
      {"00000000", "00000080"},
  };
  for (const auto& [pixel, shaded] : cases) {
    auto image = column_of(pixel);
    // Only row 3 is shaded, at an alpha of 128. Over white of alpha 128 the alphas combine to 128
    // + 128 * 127 / 255, about 192 or c0, and white's share of that is a third, which gives 55.
    shade_bottom(image, {.from = 0.75, .strength = 128.0 / 255});
    EXPECT_EQ(row_hex(image, 3), shaded) << pixel;
    EXPECT_EQ(row_hex(image, 2), pixel) << pixel;
  }
}

TEST(ImageShade, LeavesAPictureWithoutRowsOrPixelsAlone) {
  PngImage empty{{0, 0, false}, ""};
  shade_bottom(empty, {.from = 0, .strength = 1});
  EXPECT_EQ(empty.rgba, "");
  // The header promises 16 bytes and there are 4, so going by the header alone would write past
  // the end.
  PngImage short_of_pixels{{2, 2, false}, *hex_decode("ffffffff")};
  shade_bottom(short_of_pixels, {.from = 0, .strength = 1});
  EXPECT_EQ(hex_encode(short_of_pixels.rgba), "ffffffff");
}

}  // namespace
}  // namespace orvel
