/*
 * Shrinks a picture by averaging whole blocks of source pixels. The entry function returns early
 * when there is nothing to shrink and otherwise derives the height; a Shrinker then divides both
 * axes into spans once and averages one block for each target pixel.
 */
#include "io/image_scale.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvel {
namespace {

constexpr size_t CHANNELS = 4;

// The source columns or rows that each of `to` target ones covers, as `to + 1` edges. Since `to` is below `from`, no
// span is empty.
std::vector<uint32_t> span_edges(uint32_t from, uint32_t to) {
  std::vector<uint32_t> edges(to + 1);
  // From 10 to 4 the edges are 0, 2, 5, 7 and 10, so the spans are 2, 3, 2 and 3 wide. The product
  // is taken in 64 bits because it can exceed 32.
  for (uint32_t index = 0; index <= to; ++index)
    edges[index] = static_cast<uint32_t>(uint64_t{index} * from / to);
  return edges;
}

// Keeps a reference to the source, and reads its pixels on the assumption that `rgba` holds four
// bytes for each one the header declares.
class Shrinker {
 public:
  Shrinker(const PngImage& image, uint32_t width, uint32_t height)
      : source_(image),
        columns_(span_edges(image.header.width, width)),
        rows_(span_edges(image.header.height, height)) {}

  PngImage run() const {
    const auto width = static_cast<uint32_t>(columns_.size() - 1);
    const auto height = static_cast<uint32_t>(rows_.size() - 1);
    PngImage target{{width, height, false}, std::string(size_t{width} * height * CHANNELS, '\0')};
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x)
        put_average(target.rgba.data() + (size_t{y} * width + x) * CHANNELS, x, y);
    }
    return target;
  }

 private:
  void put_average(char* pixel, uint32_t x, uint32_t y) const {
    std::array<uint64_t, CHANNELS> sums{};
    const auto row_size = size_t{source_.header.width} * CHANNELS;
    for (auto row = rows_[y]; row < rows_[y + 1]; ++row) {
      // Read as unsigned, since a plain char may be signed and would turn values above 127
      // negative.
      const auto* line = reinterpret_cast<const unsigned char*>(source_.rgba.data() + row * row_size);
      for (auto column = columns_[x]; column < columns_[x + 1]; ++column) {
        for (size_t channel = 0; channel < CHANNELS; ++channel)
          sums[channel] += line[column * CHANNELS + channel];
      }
    }
    // Not zero, as no span is empty. Adding half of it below rounds to nearest: 10 and 11 give (21
    // + 1) / 2 = 11.
    const uint64_t count = uint64_t{rows_[y + 1] - rows_[y]} * (columns_[x + 1] - columns_[x]);
    for (size_t channel = 0; channel < CHANNELS; ++channel)
      pixel[channel] = static_cast<char>((sums[channel] + count / 2) / count);
  }

  const PngImage& source_;
  std::vector<uint32_t> columns_;
  std::vector<uint32_t> rows_;
};

}  // namespace

PngImage shrink_to_width(const PngImage& image, uint32_t width) {
  const auto& [from_width, from_height, animated] = image.header;
  if (width == 0 || from_width <= width || from_height == 0) return image;
  // A flat picture keeps at least one row: 1000 by 2 at width 100 would come to 0.
  const auto height = std::max<uint32_t>(1, static_cast<uint32_t>(uint64_t{from_height} * width / from_width));
  return Shrinker(image, width, height).run();
}

}  // namespace orvel
