/*
 * Decides from the text of a host alone, without looking up any name, whether it means this
 * machine. A bracketed host is parsed into eight IPv6 groups; another is compared with the local
 * names and then read as dotted IPv4. Both paths share the IPv4 test, and text that does not parse
 * is answered with false.
 */
#include "io/local_host.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/text.h"

namespace orvel {
namespace {

using Ipv6Groups = std::array<uint16_t, 8>;

// One to four hexadecimal digits.
std::optional<uint16_t> hex_group(std::string_view text) {
  uint16_t value = 0;
  const auto* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  // The end is compared because `from_chars` stops quietly at the first character that is no
  // digit: "12g" would otherwise pass as 0x12.
  if (text.empty() || text.size() > 4 || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::array<uint8_t, 4>> ipv4_bytes(std::string_view text) {
  const auto numbers = split(text, '.');
  if (numbers.size() != 4) return std::nullopt;
  std::array<uint8_t, 4> bytes{};
  for (size_t index = 0; index < bytes.size(); ++index) {
    const auto number = parse_number<uint8_t>(numbers[index]);
    if (!number) return std::nullopt;
    bytes[index] = *number;
  }
  return bytes;
}

// 127.0.0.0/8, and 0.0.0.0, to which a connection reaches this machine too.
bool is_local_ipv4(const std::array<uint8_t, 4>& bytes) {
  return bytes[0] == 127 || bytes == std::array<uint8_t, 4>{};
}

// Appends the groups of one side of "::"; the last may be an IPv4 address, which counts as two.
bool append_groups(std::string_view text, std::vector<uint16_t>& groups) {
  // A side of "::" may be empty, as the left one of "::1" is. Wholly empty text also passes here,
  // but fails the count of groups later.
  if (text.empty()) return true;
  const auto pieces = split(text, ':');
  for (size_t index = 0; index < pieces.size(); ++index) {
    const auto piece = pieces[index];
    if (index + 1 == pieces.size() && contains(piece, ".")) {
      const auto bytes = ipv4_bytes(piece);
      if (!bytes) return false;
      groups.push_back(static_cast<uint16_t>((*bytes)[0] << 8 | (*bytes)[1]));
      groups.push_back(static_cast<uint16_t>((*bytes)[2] << 8 | (*bytes)[3]));
      continue;
    }
    const auto group = hex_group(piece);
    if (!group) return false;
    groups.push_back(*group);
  }
  return true;
}

// The eight groups of an IPv6 address written without its brackets.
std::optional<Ipv6Groups> ipv6_groups(std::string_view text) {
  std::vector<uint16_t> head;
  std::vector<uint16_t> tail;
  const auto halves = split_once(text, "::");
  if (!append_groups(halves ? halves->first : text, head)) return std::nullopt;
  if (halves && !append_groups(halves->second, tail)) return std::nullopt;
  const auto given = head.size() + tail.size();
  // "::" has to stand for at least one group, so at most seven may be written beside it; without
  // it all eight are needed.
  if (halves ? given > 7 : given != 8) return std::nullopt;
  Ipv6Groups groups{};
  std::ranges::copy(head, groups.begin());
  // Lined up with the end, so that the gap between head and tail stays zero: "::1" sets only the
  // last group.
  std::ranges::copy(tail, groups.end() - static_cast<std::ptrdiff_t>(tail.size()));
  return groups;
}

bool is_local_ipv6(const Ipv6Groups& groups) {
  const auto leading_zeros = [&](size_t count) {
    return std::all_of(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count),
                       [](uint16_t group) { return group == 0; });
  };
  // With seven zero groups, a last one of 0 is [::] and of 1 is [::1].
  if (leading_zeros(7)) return groups[7] <= 1;
  // The IPv4-mapped form is five zero groups, then ffff, then the four bytes of the address.
  if (!leading_zeros(5) || groups[5] != 0xffff) return false;
  const std::array<uint8_t, 4> mapped = {static_cast<uint8_t>(groups[6] >> 8), static_cast<uint8_t>(groups[6]),
                                         static_cast<uint8_t>(groups[7] >> 8), static_cast<uint8_t>(groups[7])};
  return is_local_ipv4(mapped);
}

}  // namespace

bool is_local_host(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) {
    const auto groups = ipv6_groups(host.substr(1, host.size() - 2));
    return groups && is_local_ipv6(*groups);
  }
  if (host.ends_with('.')) host.remove_suffix(1);
  // The dot in the suffix keeps out a name such as "notlocalhost".
  if (host == "localhost" || host.ends_with(".localhost")) return true;
  const auto bytes = ipv4_bytes(host);
  return bytes && is_local_ipv4(*bytes);
}

}  // namespace orvel
