// The tagged lines through which the in-game client talks to the launcher on the game's standard output.
#pragma once

#include <optional>
#include <string_view>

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

// The trimmed payload, when the tag opens the line or follows the game logger's prefix. Chat is never a tag line.
std::optional<std::string_view> extract_log_tag(std::string_view line, const LogTag& tag);

}  // namespace orvel
