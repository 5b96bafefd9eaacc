// Darkening part of a picture, as a shadow drawn over it would.
#pragma once

#include "io/png.h"

namespace orvel {

struct BottomShade {
  // Where the shade starts, as a part of the height from the top.
  double from = 0;
  // How much of each pixel's colour the black covers at the bottom row; it grows evenly from none at `from`.
  double strength = 0;
};

// Lays black over the lower part of the picture, so that light text stays readable on it.
void shade_bottom(PngImage& image, BottomShade shade);

}  // namespace orvel
