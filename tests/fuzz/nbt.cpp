// The shared server list: servers.dat as the game or a mod may have left it.
#include "servers/nbt.h"

#include "fuzz_input.h"
#include "servers/server_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvel;
  fuzz::refusing([&] {
    const auto root = decode_nbt(fuzz::text_of(data, size));
    const auto servers = root.find("servers");
    if (servers == root.end()) return;
    const auto entries = nbt_compounds(servers->second);
    for (const auto& entry : entries)
      server_entry_key(entry);
    // What was read must be written back as the same value.
    const auto again = decode_nbt(encode_nbt({{"servers", nbt_list(entries)}}));
    if (nbt_compounds(again.at("servers")) != entries) __builtin_trap();
  });
  return 0;
}
