#include "logs/log_tags.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr size_t MAX_LOGGER_PREFIX_BYTES = 255;

bool may_precede_tag(std::string_view prefix) {
  return trim(prefix).empty() || (prefix.size() <= MAX_LOGGER_PREFIX_BYTES && contains(prefix, "[STDOUT]"));
}

}  // namespace

std::optional<std::string_view> extract_log_tag(std::string_view line, const LogTag& tag) {
  if (line.size() > MAX_TAG_LINE_BYTES || contains(line, "[CHAT]")) return std::nullopt;
  for (const auto name : {tag.current, tag.former}) {
    const auto parts = split_once(line, name);
    if (parts && may_precede_tag(parts->first)) return trim(parts->second);
  }
  return std::nullopt;
}

}  // namespace orvel
