// What the redaction of a log hides, and what it puts in its place.
#pragma once

#include <string_view>
#include <vector>

#include "base/regex.h"

namespace orvel {

struct Redaction {
  Regex pattern;
  std::string_view replacement;
};

// In the order applied, each to what the one before left. Compiled once.
const std::vector<Redaction>& log_redactions();

}  // namespace orvel
