#include "servers/shared_servers.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "base/error.h"
#include "io/files.h"
#include "servers/server_list.h"

namespace orvel {
namespace {

constexpr std::string_view SHARED_LIST = "servers-shared.dat";
constexpr std::string_view PROFILE_LIST = "servers.dat";
constexpr std::string_view SNAPSHOT = ".servers-at-launch.dat";

ServerList entries_if_readable(const Path& path) {
  return attempt([&] { return read_server_list(path).value_or(ServerList()); }).value_or(ServerList());
}

std::vector<Path> profile_lists_newest_first(const Path& game_dir) {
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
      if (!key.empty() && taken.insert(key).second) gathered.push_back(std::move(entry));
    }
  }
  return gathered;
}

// Applies to `shared` what the player changed between `snapshot` and `current`.
void merge_changes(ServerList& shared, const ServerList& snapshot, const ServerList& current) {
  std::map<std::string, ServerEntry> at_launch;
  for (const auto& entry : snapshot)
    at_launch[server_entry_key(entry)] = entry;
  const auto is_unchanged = [&](const ServerEntry& entry) {
    const auto found = at_launch.find(server_entry_key(entry));
    return found != at_launch.end() && found->second == entry;
  };

  std::set<std::string> still_listed;
  for (const auto& entry : current)
    still_listed.insert(server_entry_key(entry));
  // An entry that another game changed meanwhile survives its removal here.
  std::erase_if(shared, [&](const ServerEntry& entry) {
    return !still_listed.contains(server_entry_key(entry)) && is_unchanged(entry);
  });

  for (const auto& entry : current) {
    const auto key = server_entry_key(entry);
    if (key.empty() || is_unchanged(entry)) continue;
    if (const auto same_server = std::ranges::find(shared, key, server_entry_key); same_server != shared.end()) {
      *same_server = entry;
    } else {
      shared.push_back(entry);
    }
  }
}

}  // namespace

void sync_servers_for_launch(const Path& game_dir, const Path& instance) {
  // A list that cannot be read must not be replaced.
  read_server_list(instance / PROFILE_LIST);

  const auto shared_path = game_dir / SHARED_LIST;
  if (!read_server_list(shared_path)) write_server_list(shared_path, gather_from_profiles(game_dir));
  sync_servers_after_exit(game_dir, instance);

  // The snapshot comes last: beside the profile's older list, it would make every new server look removed.
  const auto shared = read_server_list(shared_path).value_or(ServerList());
  write_server_list(instance / PROFILE_LIST, shared);
  write_server_list(instance / SNAPSHOT, shared);
}

void sync_servers_after_exit(const Path& game_dir, const Path& instance) {
  if (!is_plain_file(instance / SNAPSHOT)) return;
  // Against a damaged snapshot every server counts as added, so none is lost.
  const auto snapshot = entries_if_readable(instance / SNAPSHOT);
  const auto current = read_server_list(instance / PROFILE_LIST);
  if (current && *current != snapshot) {
    auto shared = read_server_list(game_dir / SHARED_LIST).value_or(ServerList());
    merge_changes(shared, snapshot, *current);
    write_server_list(game_dir / SHARED_LIST, shared);
  }
  remove_entry(instance / SNAPSHOT);
}

}  // namespace orvel
