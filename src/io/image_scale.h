// Making pictures smaller for the pages.
#pragma once

#include "io/png.h"

namespace orvel {

// The picture at `width` pixels across, its proportions kept, each pixel the average of those it covers. A picture
// that is narrower already is answered as it is.
PngImage shrink_to_width(const PngImage& image, uint32_t width);

}  // namespace orvel
