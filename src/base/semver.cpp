/*
 * Reads, writes and orders semantic versions. `parse` cuts the suffixes off first and then demands
 * exactly three numbers, refusing the whole text when a part breaks a rule. Ordering compares the
 * numbers, then the prerelease lists identifier by identifier, and counts on `parse` having
 * refused leading zeros.
 */
#include "base/semver.h"

#include <fmt/format.h>

#include <tuple>

#include "base/text.h"

namespace orvel {
namespace {

bool is_identifier(std::string_view part) {
  return is_word(part, 1, part.size(), "-");
}

bool is_padded_number(std::string_view part) {
  return part.size() > 1 && part.starts_with('0') && is_digits(part);
}

// Cuts what follows `mark` off `text`. Answers false when that is no dotted list of identifiers.
bool take_suffix(std::string_view& text, std::string_view mark, std::string& suffix) {
  const auto parts = split_once(text, mark);
  if (!parts) return true;
  text = parts->first;
  suffix = parts->second;
  return std::ranges::all_of(split(suffix, '.'), is_identifier);
}

// Numbers come before words, and compare by value however long they are.
std::strong_ordering compare_identifiers(std::string_view left, std::string_view right) {
  const auto rank = [](std::string_view part) {
    // Without leading zeros a longer number is the larger: "9" ranks as (false, 1, "9"), before
    // "10" as (false, 2, "10"). Words get length 0, so their text alone decides.
    return std::tuple(!is_digits(part), is_digits(part) ? part.size() : 0, part);
  };
  return rank(left) <=> rank(right);
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view text) {
  SemanticVersion version;
  // The build goes first, since it may hold a "-" of its own: 1.0.0+a-b has no prerelease.
  if (!take_suffix(text, "+", version.build) || !take_suffix(text, "-", version.prerelease)) return std::nullopt;
  if (std::ranges::any_of(split(version.prerelease, '.'), is_padded_number)) return std::nullopt;

  const auto numbers = split(text, '.');
  if (numbers.size() != 3 || std::ranges::any_of(numbers, is_padded_number)) return std::nullopt;
  const auto major = parse_number<uint64_t>(numbers[0]);
  const auto minor = parse_number<uint64_t>(numbers[1]);
  const auto patch = parse_number<uint64_t>(numbers[2]);
  if (!major || !minor || !patch) return std::nullopt;
  return SemanticVersion{*major, *minor, *patch, version.prerelease, version.build};
}

std::string SemanticVersion::text() const {
  auto text = fmt::format("{}.{}.{}", major, minor, patch);
  if (!prerelease.empty()) text += "-" + prerelease;
  if (!build.empty()) text += "+" + build;
  return text;
}

std::weak_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
  const auto rank = [](const SemanticVersion& version) {
    // false sorts before true, so 1.0.0-rc comes before 1.0.0.
    return std::tuple(version.major, version.minor, version.patch, version.prerelease.empty());
  };
  if (const auto order = rank(*this) <=> rank(other); order != 0) return order;
  const auto ours = split(prerelease, '.');
  const auto theirs = split(other.prerelease, '.');
  // A list that is the beginning of the other comes first: alpha before alpha.1.
  return std::lexicographical_compare_three_way(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                                                compare_identifiers);
}

}  // namespace orvel
