/*
 * Checks the reading and writing of server lists against a second NBT implementation run in Node.
 * One document goes from JSON through that writer, this reader, this writer and that reader, and
 * must come back equal. A fault shared by this reader and writer would not show if they were only
 * tested on each other.
 */
#include "servers/server_list.h"

#include "platform/process.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Both speak the typed JSON form of npm's prismarine-nbt, an independent implementation of the format.
constexpr auto PEER_WRITES = "fs.writeFileSync(file, nbt.writeUncompressed(JSON.parse(json)))";
constexpr auto PEER_READS = "console.log(JSON.stringify(nbt.parseUncompressed(fs.readFileSync(file))))";

std::string run_peer(std::string_view statement, const Path& file, const Json& document = {}) {
  // With -e there is no script path in process.argv, so the file is its second element and the
  // JSON its third.
  const auto script =
      fmt::format("const nbt = require('prismarine-nbt'), [, file, json] = process.argv; {}", statement);
  // The build folder lies in the project, so Node finds the packages from there.
  const auto result = run_process({.program = "node",
                                   .arguments = {"-e", script, file.string(), document.dump()},
                                   .folder = executable_path().parent_path()});
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  return result.output;
}

TEST(ServerList, EveryTagTypeSurvivesTheWayFromAnotherWriterToAnotherReader) {
  // The values are picked to show losses: negative numbers for sign, 0.1 for a double cut to a
  // float, an empty string, an empty list inside a list and letters beyond ASCII. A long is a pair
  // of 32-bit halves, high one first, so [-2, 7] is -8589934585.
  const auto document = parse_json(R"({"type": "compound", "name": "", "value": {
    "servers": {"type": "list", "value": {"type": "compound", "value": [{}, {
      "ip": {"type": "string", "value": " Play.Example "},
      "name": {"type": "string", "value": "§aCafé"},
      "byte": {"type": "byte", "value": -1},
      "short": {"type": "short", "value": -300},
      "int": {"type": "int", "value": 70000},
      "long": {"type": "long", "value": [-2, 7]},
      "float": {"type": "float", "value": 1.5},
      "double": {"type": "double", "value": 0.1},
      "bytes": {"type": "byteArray", "value": [1, -2, 0]},
      "ints": {"type": "intArray", "value": [3, -4]},
      "longs": {"type": "longArray", "value": [[5, 6]]},
      "lists": {"type": "list", "value": {"type": "list", "value": [
        {"type": "string", "value": ["a", ""]}, {"type": "end", "value": []}]}},
      "nested": {"type": "compound", "value": {"z": {"type": "int", "value": 1}, "a": {"type": "int", "value": 2}}}
    }]}}}})");
  const TempDir folder;
  run_peer(PEER_WRITES, folder / "theirs.dat", document);
  const auto servers = read_server_list(folder / "theirs.dat").value();
  // Entry 0 is the empty compound. The key is trimmed and in lower case, while the entry keeps its
  // text as written for the comparison below.
  EXPECT_EQ(server_entry_key(servers.at(1)), "play.example");

  write_server_list(folder / "ours.dat", servers);
  EXPECT_EQ(parse_json(run_peer(PEER_READS, folder / "ours.dat")), document);
}

// The game writes a compound's tags in any order, which must not look like an edit.
TEST(ServerList, TheOrderOfTagsMakesNoDifference) {
  const auto nested = [](std::string first, std::string second) {
    // A byte tag is type 1, a two-byte name length, the name and the value. The letter serves as
    // both, so tag a holds 97.
    const auto byte_tag = [](const std::string& letter) { return std::string("\1\0\1", 3) + letter + letter; };
    // Two compounds with empty names are opened and the two zero bytes close them. The lengths are
    // given because the literals contain NULs.
    return decode_nbt(std::string("\n\0\0\n\0\0", 6) + byte_tag(first) + byte_tag(second) + std::string(2, '\0'));
  };
  EXPECT_EQ(nested("a", "b"), nested("b", "a"));
  EXPECT_NE(nested("a", "b"), nested("a", "c"));
}

}  // namespace
}  // namespace orvel
