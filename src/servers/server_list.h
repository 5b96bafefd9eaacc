// The game's list of multiplayer servers, in the format of servers.dat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "servers/nbt.h"

namespace orvel {

// Carried whole, with whatever tags the game or a mod put into it.
using ServerEntry = NbtCompound;
using ServerList = std::vector<ServerEntry>;

// Nothing when the file does not exist.
std::optional<ServerList> read_server_list(const Path& path);
// The folder must exist.
void write_server_list(const Path& path, const ServerList& servers);

// Equal for entries that name the same server; empty for an entry without an address.
std::string server_entry_key(const ServerEntry& entry);

}  // namespace orvel
