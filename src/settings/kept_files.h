// The launcher's own small stores that the player never edits, such as the kept links of shared screenshots. A damaged
// one is moved aside rather than written over, and the launcher goes on as if there were none: what it held stays for
// the player to look at, and nothing refuses to work for it. (Settings and accounts refuse instead, and keep the file.)
#pragma once

#include "base/error.h"
#include "bridge/app_handle.h"

namespace orvel {

// The text of `file`; nothing when there is none. A file of more than `limit` bytes is damaged, and is set aside. One
// that cannot be read at all, or is no plain file, fails and stays where it is.
std::optional<std::string> read_kept_text(const AppHandle& app, const Path& file, uint64_t limit);

// Moves `file` to a free name beside it that says when, such as "radio-files.damaged-2026-12-29-214455.json", and
// tells the player once where it went. Answers the new path, or nothing when another read has moved it meanwhile; a
// file that cannot be moved fails.
std::optional<Path> set_damaged_file_aside(const AppHandle& app, const Path& file);

// The same, for an entry of any kind, before there is a launcher to tell the player.
std::optional<Path> move_damaged_aside(const Path& file, int64_t unix_ms);

// Removes the copies of `file` that `set_damaged_file_aside` made, for a file whose copies hold what must not outlive
// its owner. What cannot be removed stays, and is logged.
void remove_damaged_copies(const Path& file);

// What `read` makes of the file's text; nothing when there is none, or when `read` failed on it and it was set aside.
template <typename Read>
auto read_kept_file(const AppHandle& app, const Path& file, uint64_t limit, Read&& read)
    -> std::optional<std::decay_t<decltype(read(std::string()))>> {
  const auto text = read_kept_text(app, file, limit);
  if (!text) return std::nullopt;
  if (auto value = attempt([&] { return read(*text); })) return value;
  set_damaged_file_aside(app, file);
  return std::nullopt;
}

}  // namespace orvel
