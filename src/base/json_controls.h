// Raw control characters inside JSON strings. Strict JSON refuses them; mod loaders take them as the characters
// they are, and published mods rely on that.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The text with each raw control character (U+0000 to U+001F) inside a string written as "\u00XX", or nothing when
// it holds none. What is no valid JSON stays so: a control character outside strings or after a backslash is kept.
std::optional<std::string> escape_raw_controls(std::string_view json);

// The place in `json` that the byte at `escaped_offset` of its escaped text came from.
size_t source_offset(std::string_view json, size_t escaped_offset);

}  // namespace orvel
