/*
 * Keeps one shared server list in step with the profiles by a three-way merge. A launch first
 * merges what an earlier run left, then writes the shared list into the profile twice, as the
 * game's list and as the snapshot. Later, the difference between those two is what the player
 * changed, and only that is applied to the shared list, which other games may have altered
 * meanwhile. Removing the snapshot ends the round, so a snapshot that exists means changes may
 * still be waiting.
 */
#include "servers/shared_servers.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <unordered_map>

#include "base/error.h"
#include "io/files.h"
#include "servers/server_list.h"

namespace orvel {
namespace {

constexpr std::string_view SHARED_LIST = "servers-shared.dat";
constexpr std::string_view PROFILE_LIST = "servers.dat";
constexpr std::string_view SNAPSHOT = ".servers-at-launch.dat";

// Absent and unreadable lists look the same to the caller, so this suits only places where a
// damaged list may count as empty.
ServerList entries_if_readable(const Path& path) {
  return attempt([&] { return read_server_list(path).value_or(ServerList()); }).value_or(ServerList());
}

std::vector<Path> profile_lists_newest_first(const Path& game_dir) {
  // Sorted by modification time, latest first; a multimap, so that lists with equal times are all
  // kept.
  std::multimap<int64_t, Path, std::greater<>> by_time;
  for (const auto& profile : list_folder(game_dir / "instances")) {
    if (!profile.info.is_folder()) continue;
    const auto list = profile.path / PROFILE_LIST;
    const auto info = attempt([&] { return inspect_entry(list); }).value_or(std::nullopt);
    if (info) by_time.emplace(info->modified_ns, list);
  }
  const auto lists = by_time | std::views::values;
  return {lists.begin(), lists.end()};
}

ServerList gather_from_profiles(const Path& game_dir) {
  ServerList gathered;
  std::set<std::string> taken;
  for (const auto& list : profile_lists_newest_first(game_dir)) {
    for (auto& entry : entries_if_readable(list)) {
      const auto key = server_entry_key(entry);
      // The lists come newest first, so the entry from the most recently written list wins.
      // Entries without an address are dropped.
      if (!key.empty() && taken.insert(key).second) gathered.push_back(std::move(entry));
    }
  }
  return gathered;
}

// Where each server is in a list: the first entry for a key, or the last, as `keep` says.
enum class Keep { first, last };
std::unordered_map<std::string, size_t> positions_by_key(const ServerList& list, Keep keep) {
  std::unordered_map<std::string, size_t> positions;
  positions.reserve(list.size());
  for (size_t index = 0; index < list.size(); ++index) {
    auto key = server_entry_key(list[index]);
    if (keep == Keep::first) {
      positions.try_emplace(std::move(key), index);
    } else {
      positions.insert_or_assign(std::move(key), index);
    }
  }
  return positions;
}

// Applies to `shared` what the player changed between `snapshot` and `current`.
void merge_changes(ServerList& shared, const ServerList& snapshot, const ServerList& current) {
  const auto at_launch = positions_by_key(snapshot, Keep::last);
  const auto is_unchanged = [&](const std::string& key, const ServerEntry& entry) {
    const auto found = at_launch.find(key);
    // Compares every tag, so a changed name counts as a change even when the address is the same.
    return found != at_launch.end() && snapshot[found->second] == entry;
  };

  const auto still_listed = positions_by_key(current, Keep::first);
  // An entry that another game changed meanwhile survives its removal here.
  std::erase_if(shared, [&](const ServerEntry& entry) {
    // Goes only if the player's list no longer has it and the shared entry is still as it was at
    // launch. A server that another game added is not in the snapshot, and stays.
    const auto key = server_entry_key(entry);
    return !still_listed.contains(key) && is_unchanged(key, entry);
  });

  // Built after the removal, because erasing shifts the positions.
  auto in_shared = positions_by_key(shared, Keep::first);
  for (const auto& entry : current) {
    auto key = server_entry_key(entry);
    // Order plays no part: a server that was only moved within the list is skipped here.
    if (key.empty() || is_unchanged(key, entry)) continue;
    // The position stored for a new key is the one that push_back fills next: with three shared
    // entries it is 3. A later entry with the same key then replaces that one.
    const auto [same_server, is_new] = in_shared.try_emplace(std::move(key), shared.size());
    if (is_new) {
      shared.push_back(entry);
    } else {
      shared[same_server->second] = entry;
    }
  }
}

}  // namespace

void sync_servers_for_launch(const Path& game_dir, const Path& instance) {
  // A list that cannot be read must not be replaced.
  read_server_list(instance / PROFILE_LIST);

  const auto shared_path = game_dir / SHARED_LIST;
  // Only an absent shared list is built from the profiles; a damaged one throws here and is left
  // as it is.
  if (!read_server_list(shared_path)) write_server_list(shared_path, gather_from_profiles(game_dir));
  // Must run before the profile's list is overwritten below, as that list holds the changes not
  // yet merged.
  sync_servers_after_exit(game_dir, instance);

  // The snapshot comes last: beside the profile's older list, it would make every new server look removed.
  const auto shared = read_server_list(shared_path).value_or(ServerList());
  write_server_list(instance / PROFILE_LIST, shared);
  write_server_list(instance / SNAPSHOT, shared);
}

std::optional<ServerChanges> read_server_changes(const Path& instance) {
  if (!is_plain_file(instance / SNAPSHOT)) return std::nullopt;
  // Against a damaged snapshot every server counts as added, so none is lost.
  return ServerChanges{.snapshot = entries_if_readable(instance / SNAPSHOT),
                       .current = read_server_list(instance / PROFILE_LIST)};
}

void save_server_changes(const Path& game_dir, const Path& instance, const ServerChanges& changes) {
  // A deleted list is not taken as the removal of every server: the shared list stays as it is.
  if (changes.current && *changes.current != changes.snapshot) {
    auto shared = read_server_list(game_dir / SHARED_LIST).value_or(ServerList());
    merge_changes(shared, changes.snapshot, *changes.current);
    write_server_list(game_dir / SHARED_LIST, shared);
  }
  // Comes after the write: if that throws, the snapshot remains and the next call merges again.
  remove_entry(instance / SNAPSHOT);
}

void sync_servers_after_exit(const Path& game_dir, const Path& instance) {
  if (const auto changes = read_server_changes(instance)) save_server_changes(game_dir, instance, *changes);
}

}  // namespace orvel
