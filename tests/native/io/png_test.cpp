/*
 * Reads small embedded PNG files through read_png_header and decode_png. The header can be read
 * without decoding the pixels, so it still gives a size where decoding fails.
 */
#include "io/png.h"

#include "base/encoding.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Two grey pixels: plain, with an animation control chunk, and with a wrong checksum inside the compressed data.
const auto GREY =
    *base64_decode("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAAAAADRSSBWAAAAC0lEQVR4nGMQUAAAAEMAMerds80AAAAASUVORK5CYII=");
const auto ANIMATED = *base64_decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAAAAADRSSBWAAAACGFjVEwAAAABAAAAALQt6aAAAAALSURBVHicYxBQAAAAQwAx6t2zzQAAAABJRU5Erk"
    "Jggg==");
const auto DAMAGED =
    *base64_decode("iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAAAAADRSSBWAAAAC0lEQVR4nGMQUAAAAEMAALsDs/cAAAAASUVORK5CYII=");

TEST(Png, DecodesToRgbaWithinTheLimit) {
  // Two pixels at four bytes each make 8, which is the smallest limit that lets this picture
  // through. Grey is repeated into red, green and blue, with full alpha.
  EXPECT_EQ(hex_encode(decode_png(GREY, 8).rgba), "101010ff202020ff");
  EXPECT_FAILS(decode_png(GREY, 7), "the image is too large");
}

TEST(Png, NoticesAnAnimation) {
  EXPECT_FALSE(read_png_header(GREY).animated);
  EXPECT_TRUE(read_png_header(ANIMATED).animated);
}

TEST(Png, TellsABadHeaderFromBadImageData) {
  EXPECT_FAILS(read_png_header("GIF89a and so on"), "Not a PNG file");
  // The signature and header chunk take the first 33 bytes, so a cut at 45 leaves the header whole
  // and the image data incomplete.
  for (const auto& bytes : {DAMAGED, GREY.substr(0, 45)}) {
    EXPECT_EQ(read_png_header(bytes).width, 2);
    EXPECT_FAILS(decode_png(bytes, 8), testing::Not(""));
  }
}

}  // namespace
}  // namespace orvel
