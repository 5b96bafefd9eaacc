// Finding a profile's log files and reading their ends. Nothing here is redacted yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "logs/console_reader.h"

namespace orvel {

// The folder in a profile, and the files in it to which the launch sends the game's output.
inline constexpr std::string_view LOG_FOLDER_NAME = "logs";
inline constexpr std::string_view STDOUT_LOG_NAME = "tauri-stdout.log";
inline constexpr std::string_view STDERR_LOG_NAME = "tauri-stderr.log";

inline constexpr uint64_t LOG_TAIL_MAX_BYTES = 512 << 10;

struct LogFile {
  Path path;
  // Milliseconds since 1970.
  uint64_t modified;
};

void require_log_version(std::string_view version);

// The profile's canonical log folder, or nothing when it has none. Fails when a link leads out of the profile.
std::optional<Path> resolve_log_dir(const Path& instances, std::string_view version);

// The known logs of a resolved folder that have any content, newest first.
std::vector<LogFile> find_log_files(const Path& log_dir);

// What follows the first line feed: the whole lines of a text whose start was cut off.
std::string_view without_first_line(std::string_view text);

// The whole lines within the file's last `max_bytes`, as valid UTF-8, with the game's console events as its log file
// shows them.
std::string read_last_lines(const Path& file, uint64_t max_bytes);
// The same lines, one at a time, as the reader of the game's console hands them on.
void read_last_console_lines(const Path& file, uint64_t max_bytes, const ConsoleLineSink& take_line);

// The last `line_count` lines, joined by line feeds.
std::string read_log_tail(const Path& file, size_t line_count);

}  // namespace orvel
