/*
 * Reads and writes a server list as NBT whose root holds the list "servers", and derives the key
 * by which entries are matched. Callers can tell an absent file, which gives nothing, from a
 * broken one, which throws.
 */
#include "servers/server_list.h"

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_LIST_BYTES = 32 << 20;

}  // namespace

std::optional<ServerList> read_server_list(const Path& path) {
  const auto info = inspect_entry(path);
  if (!info) return std::nullopt;
  if (!info->is_file() || info->size > MAX_LIST_BYTES) throw Error("Invalid server list file.");
  const auto root = decode_nbt(read_file(path, MAX_LIST_BYTES));
  const auto servers = root.find("servers");
  if (servers == root.end()) throw Error("NBT data has no list of servers");
  return nbt_compounds(servers->second);
}

void write_server_list(const Path& path, const ServerList& servers) {
  replace_file(path, encode_nbt({{"servers", nbt_list(servers)}}));
}

std::string server_entry_key(const ServerEntry& entry) {
  const auto address = entry.find("ip");
  if (address == entry.end()) return "";
  // " Play.Example.org" and "play.example.org" share a key. An address that is not a string tag
  // gives the empty key, like a missing one.
  return ascii_lower(trim(nbt_text(address->second).value_or("")));
}

}  // namespace orvel
