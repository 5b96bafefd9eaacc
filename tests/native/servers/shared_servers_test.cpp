/*
 * Checks how the server lists of several game profiles are kept in step through one shared file. A
 * launch copies the shared list into the profile, and an exit merges the profile's changes since
 * then back into it. Changes are judged against what that launch handed out, so two games can
 * overlap and a merge that was missed or failed can be made up later. A file that cannot be read
 * stops the sync and must stay as it is.
 */
#include "servers/shared_servers.h"

#include "base/encoding.h"
#include "base/text.h"
#include "servers/server_list.h"
#include "servers/wire.h"
#include "support/test_app.h"

namespace orvel {
namespace {

namespace fs = std::filesystem;

NbtTag text_tag(std::string_view text) {
  // NBT text is a two-byte big-endian length followed by the bytes.
  return {NbtType::string, big_endian(text.size(), 2).append(text)};
}

std::string repeat(std::string_view piece, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time)
    repeated += piece;
  return repeated;
}

ServerEntry server(std::string_view address, std::string_view name = "") {
  return {{"ip", text_tag(address)}, {"name", text_tag(name)}};
}

class SharedServers : public testing::Test {
 protected:
  // Asking for the path also creates the folder, so the helpers below work for a profile that was
  // not set up before.
  Path profile(std::string_view id) {
    create_folders(game / "instances" / id);
    return game / "instances" / id;
  }
  Path list_file(std::string_view id) { return profile(id) / "servers.dat"; }
  ServerList list_of(std::string_view id) { return read_server_list(list_file(id)).value(); }
  ServerList shared() { return read_server_list(shared_file).value(); }
  void launch(std::string_view id) { sync_servers_for_launch(game.path(), profile(id)); }
  void edit(std::string_view id, const ServerList& servers) { write_server_list(list_file(id), servers); }
  void quit(std::string_view id) { sync_servers_after_exit(game.path(), profile(id)); }

  TempDir game;
  Path shared_file = game / "servers-shared.dat";
};

TEST_F(SharedServers, TheFirstLaunchGathersAllProfilesNewestFirst) {
  edit("a-older", {server("same.net", "Old"), server("older.net")});
  // The age of the file decides the order and the winner: same.net is in both lists, and the newer
  // file's entry is kept.
  fs::last_write_time(list_file("a-older"), fs::file_time_type::clock::now() - 1h);
  edit("b-newer", {server(" SAME.net ", "New"), {{"name", text_tag("No address")}}});
  // In this first gathering a damaged list, an entry without an address and a profile that is a
  // link are passed over without failing the launch.
  put_file(list_file("damaged"), "junk");
  create_folders(game / "elsewhere");
  write_server_list(game / "elsewhere/servers.dat", {server("linked.net")});
  fs::create_symlink(game / "elsewhere", game / "instances/link");

  launch("fresh");
  EXPECT_EQ(shared(), ServerList({server(" SAME.net ", "New"), server("older.net")}));
  EXPECT_EQ(list_of("fresh"), shared());
}

TEST_F(SharedServers, OverlappingGamesBothKeepTheirChanges) {
  write_server_list(shared_file, {server("gone"), server("renamed"), server("contested"), server("kept")});
  launch("one");
  launch("two");
  edit("one", {server("kept"), server("gone"), server("renamed"), server("contested", "Mine"), server("both")});
  edit("two", {server("added"), server("renamed", "Better"), server("both", "Later"), server("kept")});
  quit("one");
  quit("two");
  // Two removed gone and one left it as it was, so it goes. Two also removed contested, but one
  // had changed it, and a change outweighs a removal. Both games added both, and the later exit
  // gives it its name.
  EXPECT_EQ(shared(), ServerList({server("renamed", "Better"), server("contested", "Mine"), server("kept"),
                                  server("both", "Later"), server("added")}));
}

TEST_F(SharedServers, AGameThatOutlivedTheLauncherIsMergedByTheNextLaunch) {
  write_server_list(shared_file, {server("removed")});
  launch("one");
  edit("one", {server("added")});
  // No exit was recorded for the first launch, so this one merges the edit before it copies the
  // shared list over the profile's.
  launch("one");
  EXPECT_EQ(shared(), ServerList({server("added")}));
  EXPECT_EQ(list_of("one"), shared());
}

TEST_F(SharedServers, AFailedMergeIsTriedAgainAndAFinishedOneIsNot) {
  launch("one");
  edit("one", {server("added")});
  put_file(shared_file, "junk");
  // Neither failure may use up the pending merge, or the retry below would lose the added server.
  EXPECT_THROW(quit("one"), Error);
  EXPECT_THROW(launch("one"), Error);
  write_server_list(shared_file, {});
  quit("one");
  EXPECT_EQ(shared(), ServerList({server("added")}));

  write_server_list(shared_file, {});
  // The merge is finished by now, so the server still in the profile's list is old news and not an
  // addition. The empty shared list replaces it.
  launch("one");
  EXPECT_EQ(list_of("one"), ServerList());
}

TEST_F(SharedServers, ADeletedListRemovesNothing) {
  write_server_list(shared_file, {server("kept")});
  launch("one");
  // A missing file says nothing about what the player removed, unlike an empty list, which would
  // drop the server.
  remove_entry(list_file("one"));
  quit("one");
  EXPECT_EQ(shared(), ServerList({server("kept")}));
}

TEST_F(SharedServers, AListThatCannotBeReadIsNeverReplaced) {
  const std::string servers_tag = "0a0000 09 0007 73657276657273";
  std::string bottomless = servers_tag;
  // Each round opens a list with one element that is again a list. Reading it by unlimited
  // recursion would exhaust the stack.
  for (int level = 0; level < 100'000; ++level)
    bottomless += "09 00000001";
  // A byte for each empty server, or for each tag of one server, would be a hundred in memory.
  constexpr int past_bound = 250'001;
  // 0003d091 is 250'001 in hex and must change together with past_bound, or the file would fail
  // for its length instead.
  const auto empty_servers = servers_tag + "0a 0003d091" + repeat("00", past_bound);
  const auto crowded_server = servers_tag + "0a 00000001" + repeat("01 0000 00", past_bound) + "00";
  const std::pair<std::string, std::string> cases[] = {
      {"1f8b08", "NBT data is compressed"},
      {"0a0000 00", "NBT data has no list of servers"},
      {"0a0000 0d", "unknown NBT tag type 13"},
      {servers_tag + "01 00000001 05 00", "NBT list does not hold compounds"},
      {servers_tag + "00 00000001", "NBT list has elements without a type"},
      {servers_tag + "0a 00000002 00", "unexpected end of file"},
      {bottomless, "NBT data is nested too deeply"},
      {empty_servers, "NBT data holds too many values"},
      {crowded_server, "NBT data holds too many values"},
  };
  for (const auto& [hex, failure] : cases) {
    // The spaces only part the fields for the reader and have to go before decoding.
    const auto bytes = hex_decode(replace_all(hex, " ", "")).value();
    put_file(list_file("one"), bytes);
    EXPECT_FAILS(launch("one"), failure);
    EXPECT_EQ(read_file(list_file("one")), bytes);
  }

  // One byte over 32 MiB. Growing the file this way avoids building that much content in memory.
  fs::resize_file(list_file("one"), (32 << 20) + 1);
  EXPECT_FAILS(launch("one"), "Invalid server list file.");
  // The link's target is a valid list, so the link itself must be the reason for the refusal.
  edit("two", {});
  fs::create_symlink(list_file("two"), list_file("linked"));
  EXPECT_FAILS(launch("linked"), "Invalid server list file.");
  // None of the failed launches may leave a shared list behind, as it would lack the servers of
  // the unread files.
  EXPECT_FALSE(path_exists(shared_file));
}

}  // namespace
}  // namespace orvel
