// The home folder as logs spell it: as it is, with either separator, escaped in JSON or percent-encoded.
#pragma once

#include <optional>

#include "base/path.h"
#include "base/regex.h"

namespace orvel {

// Matches the home folder in any letter case and in any of its spellings, or nothing for a home that gives nothing
// away.
std::optional<Regex> home_pattern(const Path& home);

}  // namespace orvel
