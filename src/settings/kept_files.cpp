/*
 * Reads small stores and moves damaged ones out of the way. `read_kept_text` hands a file that is
 * too large to `set_damaged_file_aside`, which has `move_damaged_aside` find a free name and then
 * tells the player. The names follow one pattern, by which `remove_damaged_copies` later finds
 * them.
 */
#include "settings/kept_files.h"

#include "base/calendar.h"
#include "io/files.h"

namespace orvel {
namespace {

// Enough for several damaged files within one second, which only a loop of failures would make.
constexpr int MAX_TRIES = 100;

// The first turn has no number and the second ends in "-2" before the extension.
// `is_damaged_copy_of` relies on this shape, so the two must change together.
Path aside_name(const Path& file, std::string_view stamp, int turn) {
  const auto number = turn == 1 ? std::string() : fmt::format("-{}", turn);
  return file.parent_path() /
         fmt::format("{}.damaged-{}{}{}", file.stem().string(), stamp, number, file.extension().string());
}

void tell_player(const AppHandle& app, const Path& file, const Path& aside) {
  const auto body = fmt::format("{} could not be read, so Orvel goes on without what it held. It is kept as {}",
                                file.filename().string(), aside.string());
  log_line(body);
  // The file has already moved and the log names its new place, so a failed notification is let
  // go.
  attempt([&] { app.desktop.notifier.show({.title = "Orvel kept a damaged file aside", .body = body}); });
}

// A name that `aside_name` makes for `file`, whatever its time.
bool is_damaged_copy_of(const Path& file, std::string_view name) {
  const auto head = fmt::format("{}.damaged-", file.stem().string());
  return name.size() > head.size() && name.starts_with(head) && name.ends_with(file.extension().string());
}

}  // namespace

std::optional<std::string> read_kept_text(const AppHandle& app, const Path& file, uint64_t limit) {
  try {
    return read_file_if_exists(file, limit);
  } catch (const Error& failure) {
    // Other failures say nothing about the content, so they pass on and the file stays.
    if (!failure.is(std::errc::file_too_large)) throw;
  }
  set_damaged_file_aside(app, file);
  return std::nullopt;
}

std::optional<Path> move_damaged_aside(const Path& file, int64_t unix_ms) {
  // Taken once, so that the turns differ only in their number.
  const auto stamp = local_time(unix_ms).format("%Y-%m-%d-%H%M%S");
  for (int turn = 1; turn <= MAX_TRIES; ++turn) {
    const auto aside = aside_name(file, stamp, turn);
    // Nothing means that `file` is gone, and false that the name is taken. The move itself finds
    // this out, which leaves no gap between a check and the move.
    const auto moved = unless_missing([&] { return move_without_replacing(file, aside); });
    if (!moved) return std::nullopt;
    if (*moved) return aside;
  }
  throw Error(std::make_error_code(std::errc::file_exists));
}

std::optional<Path> set_damaged_file_aside(const AppHandle& app, const Path& file) {
  const auto aside = move_damaged_aside(file, app.clock.unix_ms());
  // Of two calls for the same file only the one that moved it has a path to tell.
  if (aside) tell_player(app, file, *aside);
  return aside;
}

void remove_damaged_copies(const Path& file) {
  for (const auto& entry : list_folder_sorted(file.parent_path())) {
    if (!entry.info.is_file() || !is_damaged_copy_of(file, entry.name)) continue;
    // Each removal is caught by itself, so one that fails does not keep the others from being
    // tried.
    log_failure(fmt::format("Could not remove {}", entry.path), [&] { remove_entry(entry.path); });
  }
}

}  // namespace orvel
