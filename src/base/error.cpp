#include "base/error.h"

#include <cstdio>

namespace orvel {

void log_line(std::string_view line) {
  // One write, so that the lines of two threads never mix.
  const auto text = fmt::format("{}\n", line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace orvel
