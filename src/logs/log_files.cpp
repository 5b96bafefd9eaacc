#include "logs/log_files.h"

#include <array>
#include <span>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"
#include "profiles/version_id.h"

namespace orvel {
namespace {

// Also the order of files that are equally new.
constexpr std::array<std::string_view, 4> LOG_NAMES = {"latest.log", STDERR_LOG_NAME, STDOUT_LOG_NAME,
                                                       "launcher-output.log"};

std::optional<Path> canonical_if_exists(const Path& path) {
  try {
    return canonical_path(path);
  } catch (const Error& error) {
    if (!error.is_not_found()) throw;
    return std::nullopt;
  }
}

std::optional<LogFile> inspect_log(const Path& path) {
  const auto info = attempt([&] { return inspect_entry(path); }).value_or(std::nullopt);
  if (!info || !info->is_file() || info->size == 0 || info->modified_ns < 0) return std::nullopt;
  if (attempt([&] { return canonical_path(path); }) != path) return std::nullopt;
  return LogFile{path, static_cast<uint64_t>(info->modified_ms())};
}

// A tail whose start was cut off begins with its next whole line, outside any event.
std::string whole_lines_at_end(const Path& file, uint64_t max_bytes) {
  // One byte more shows whether the file is longer, even while a game is still writing it.
  auto tail = read_tail(file, max_bytes + 1);
  if (tail.size() <= max_bytes) return tail;
  return std::string(without_cut_event(without_first_line(std::string_view(tail).substr(1))));
}

}  // namespace

void require_log_version(std::string_view version) {
  if (!is_valid_version_id(version)) throw Error("Choose a valid Minecraft version.");
}

std::optional<Path> resolve_log_dir(const Path& instances, std::string_view version) {
  require_log_version(version);
  const auto root = canonical_if_exists(instances);
  if (!root) return std::nullopt;
  const auto expected = *root / version / LOG_FOLDER_NAME;
  const auto actual = canonical_if_exists(expected);
  if (actual && (*actual != expected || !is_folder(*actual))) {
    throw Error("This log folder is outside the Minecraft profile.");
  }
  return actual;
}

std::vector<LogFile> find_log_files(const Path& log_dir) {
  std::vector<LogFile> files;
  for (const auto name : LOG_NAMES) {
    if (auto file = inspect_log(log_dir / name)) files.push_back(std::move(*file));
  }
  std::ranges::stable_sort(files, std::greater(), &LogFile::modified);
  return files;
}

std::string_view without_first_line(std::string_view text) {
  const auto parts = split_once(text, "\n");
  return parts ? parts->second : std::string_view();
}

void read_last_console_lines(const Path& file, uint64_t max_bytes, const ConsoleLineSink& take_line) {
  ConsoleReader reader;
  reader.read(whole_lines_at_end(file, max_bytes), take_line);
  reader.finish(take_line);
}

std::string read_last_lines(const Path& file, uint64_t max_bytes) {
  return utf8_lossy(console_log_text(whole_lines_at_end(file, max_bytes)));
}

std::string read_log_tail(const Path& file, size_t line_count) {
  const auto text = read_last_lines(file, LOG_TAIL_MAX_BYTES);
  const auto lines = split_lines(text);
  return join(std::span(lines).last(std::min(line_count, lines.size())), "\n");
}

}  // namespace orvel
