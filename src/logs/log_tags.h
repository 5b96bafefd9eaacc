// The tagged lines through which the in-game client talks to the launcher on the game's standard output.
#pragma once

#include <optional>
#include <string_view>

#include "logs/console_reader.h"

namespace orvel {

// One tag under the product's name and under its former name, each with its trailing blank.
struct LogTag {
  std::string_view current;
  std::string_view former;
};

inline constexpr LogTag SWITCH_TAG{"[OrvelSwitch] ", "[UlmarSwitch] "};
inline constexpr LogTag PRESENCE_TAG{"[OrvelPresence] ", "[UlmarPresence] "};
inline constexpr LogTag RADIO_TAG{"[OrvelRadio] ", "[UlmarRadio] "};
inline constexpr LogTag SPOTIFY_TAG{"[OrvelSpotify] ", "[UlmarSpotify] "};
inline constexpr LogTag SESSION_TAG{"[OrvelSession] ", "[UlmarSession] "};

inline constexpr size_t MAX_TAG_LINE_BYTES = 8192;

// The trimmed payload, when the client printed the tag: at the start of a message that the game logged, or straight
// after the prefix with which the game logs what is printed to its standard output. Text from outside, such as a kick
// reason or chat, only ever comes later in a message, so a tag there never counts.
std::optional<std::string_view> extract_log_tag(const ConsoleLine& line, const LogTag& tag);

}  // namespace orvel
