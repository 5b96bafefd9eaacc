// Semantic versions (semver.org, 2.0.0).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

struct SemanticVersion {
  uint64_t major = 0;
  uint64_t minor = 0;
  uint64_t patch = 0;
  // Without their "-" and "+".
  std::string prerelease;
  std::string build;

  // Strict: three numbers without leading zeros, no "v", no white space.
  static std::optional<SemanticVersion> parse(std::string_view text);
  std::string text() const;

  // By precedence, in which the build part does not count.
  std::weak_ordering operator<=>(const SemanticVersion& other) const;
  bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }
};

}  // namespace orvel
