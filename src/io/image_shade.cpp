/*
 * Darkens a picture in place, row by row, from a starting height down to the bottom edge. Each row
 * gets one strength of black, which is blended into its pixels with their alpha taken into
 * account.
 */
#include "io/image_shade.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace {

constexpr size_t BYTES_PER_PIXEL = 4;
constexpr double OPAQUE = 255;

uint8_t byte_of(double value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, OPAQUE)));
}

// Black of `cover` laid over one pixel, its channels not multiplied by its alpha.
void cover_with_black(char* pixel, double cover) {
  const double alpha = static_cast<uint8_t>(pixel[3]) / OPAQUE;
  const double covered = alpha + cover * (1 - alpha);
  // A clear pixel under no cover stays as it is; going on would divide by zero.
  if (covered <= 0) return;
  // An opaque pixel under a cover of 0.25 keeps 0.75 of its colour, so 200 becomes 150.
  const double kept = alpha * (1 - cover) / covered;
  for (size_t channel = 0; channel < 3; ++channel)
    pixel[channel] = static_cast<char>(byte_of(static_cast<uint8_t>(pixel[channel]) * kept));
  pixel[3] = static_cast<char>(byte_of(covered * OPAQUE));
}

}  // namespace

void shade_bottom(PngImage& image, BottomShade shade) {
  const auto& [width, height, animated] = image.header;
  // A buffer shorter than the header declares is left untouched.
  if (height == 0 || image.rgba.size() < size_t{width} * height * BYTES_PER_PIXEL) return;
  const auto first = static_cast<uint32_t>(std::clamp(shade.from, 0.0, 1.0) * height);
  const double rows = height - first;
  for (uint32_t row = first; row < height; ++row) {
    // The 1 added makes the bottom row reach the full strength: four rows at 0.8 get 0.2, 0.4, 0.6
    // and 0.8.
    const double cover = shade.strength * (row - first + 1) / rows;
    char* pixel = image.rgba.data() + size_t{row} * width * BYTES_PER_PIXEL;
    for (uint32_t column = 0; column < width; ++column, pixel += BYTES_PER_PIXEL)
      cover_with_black(pixel, cover);
  }
}

}  // namespace orvel
