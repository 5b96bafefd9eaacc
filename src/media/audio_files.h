// The kinds of local file that the radio player takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

// Without the dot.
std::vector<std::string> audio_extensions();
// Going by the extension alone; nothing when that is not one of them.
std::optional<std::string_view> audio_mime_type(const Path& path);
// An absolute path with such an extension, at which there is a file and not a link to one.
bool is_radio_audio_file(const Path& path);

}  // namespace orvel
