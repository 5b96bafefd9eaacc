/*
 * Exercises the Discord connection over real local sockets, from single frames up to the presence
 * loop. Some cases play the client by hand to control each frame; others use run_client, a
 * background task that answers with one fixed event and records what it was sent. loop.cycle()
 * runs one step and returns the wait before the next, so the loop cases need no thread for it, and
 * they read the recorded commands through sent().
 */
#include "social/discord_ipc.h"
#include "social/presence_loop.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using enum DiscordOpcode;
using testing::ElementsAre;

const std::string APP_ID(18, '1');
const Deadline UNHURRIED;

class DiscordTest : public AppTest {
 protected:
  DiscordTest() { presence_configure(presence, APP_ID); }

  static Listener listen(const Path& path) {
    create_folders(path.parent_path());
    return *Listener::claim_local(path);
  }

  // A client that accepts everything, and records it before it answers.
  void run_client(const Path& path, const char* greeting = "READY") {
    // The socket listens before the task starts, so a caller can connect as soon as run_client
    // returns. The task shares ownership because it outlives this call.
    const auto listener = std::make_shared<Listener>(listen(path));
    app.tasks.spawn("client", [=, this](std::stop_token stop) {
      const Deadline deadline(stop);
      while (auto pipe = attempt([&] { return listener->accept(deadline); })) {
        // A closed pipe makes attempt come back empty, which ends this loop and lets the outer one
        // accept the next connection.
        while (const auto request = attempt([&] { return discord_read_frame(*pipe, deadline); })) {
          output.add(request->payload);
          const Json reply{{"evt", greeting}, {"nonce", member(request->payload, "nonce")}};
          discord_write_frame(*pipe, {frame, reply}, deadline);
        }
      }
    });
  }

  // One member of every command so far.
  std::vector<Json> sent(const char* pointer) const {
    auto commands = output.where("cmd", "SET_ACTIVITY");
    // Non-const access by pointer yields null for an absent member, so a cleared activity still
    // counts as one entry.
    for (auto& command : commands)
      command = Json(command[Json::json_pointer(pointer)]);
    return commands;
  }

  const Path first_socket = app.folders.runtime / "discord-ipc-0";
  Presence presence{clock};
  PresenceLoop loop{app, presence, {}};
};

TEST_F(DiscordTest, FindsTheReplyToACommand) {
  const DiscordFrame other{frame, {{"nonce", "6"}}}, answer{frame, {{"nonce", "7"}}};
  // The answer may be the fifth frame but not the sixth. An ERROR event or a close frame fails the
  // command even when its nonce matches.
  const std::pair<std::vector<DiscordFrame>, bool> cases[] = {
      {{other, other, other, other, answer}, true},
      {{other, other, other, other, other, answer}, false},
      {{{frame, {{"nonce", "7"}, {"evt", "ERROR"}}}}, false},
      {{{close, {{"nonce", "7"}}}}, false},
  };
  auto listener = listen(first_socket);
  for (const auto& [replies, accepted] : cases) {
    // A new connection for each case keeps frames left unread, such as the sixth above, out of the
    // next one.
    auto pipe = Socket::connect_local(first_socket);
    auto client = listener.accept(UNHURRIED);
    for (const auto& reply : replies)
      discord_write_frame(client, reply, UNHURRIED);
    EXPECT_EQ(discord_command(pipe, {{"nonce", "7"}}, UNHURRIED), accepted);
  }
}

TEST_F(DiscordTest, AnswersPingsAndRefusesOversizedFrames) {
  auto listener = listen(first_socket);
  auto pipe = Socket::connect_local(first_socket);
  auto client = listener.accept(UNHURRIED);
  // A ping with the two-byte payload 42, then a header announcing 65537 bytes with none following,
  // so it must be refused on its length alone. The literal is split since \0 followed by 42 would
  // read as one octal escape, and the explicit 18 keeps the zero bytes.
  client.write(std::string("\3\0\0\0\2\0\0\0"
                           "42"
                           "\1\0\0\0\1\0\1\0",
                           18),
               UNHURRIED);
  EXPECT_FAILS(discord_command(pipe, {{"nonce", "7"}}, UNHURRIED), "Oversized Discord response");
  // The first frame to arrive is the command itself; the pong comes after it.
  discord_read_frame(client, UNHURRIED);
  const auto reply = discord_read_frame(client, UNHURRIED);
  EXPECT_EQ(reply.opcode, pong);
  EXPECT_EQ(reply.payload, 42);
}

TEST_F(DiscordTest, PassesOverSilentAndUnwillingClients) {
  auto silent = listen(first_socket);
  const std::jthread time_passes([&] {
    auto pipe = silent.accept(UNHURRIED);
    discord_read_frame(pipe, UNHURRIED);
    // Time moves only after the handshake has arrived, so it is the wait for an answer that runs
    // out. The read below then holds the pipe open until the other side gives up.
    clock.advance(DISCORD_PATIENCE);
    pipe.read_some(1, UNHURRIED);
  });
  run_client(app.folders.runtime / "discord-ipc-9", "ERROR");
  run_client(app.folders.runtime / "snap.discord/discord-ipc-1");
  EXPECT_TRUE(discord_connect(app, APP_ID, {}));
  // One handshake went to the client that answered ERROR and one to the client in the snap folder;
  // the silent one records nothing.
  EXPECT_EQ(output.where("client_id", APP_ID).size(), 2);
}

TEST_F(DiscordTest, SendsChangesAndRepeatsNowAndThen) {
  EXPECT_EQ(loop.cycle(), 10s);
  run_client(first_socket);
  for (int cycle = 0; cycle < 14; ++cycle)
    EXPECT_EQ(loop.cycle(), 3s);
  presence_page(presence, "Store");
  loop.cycle();
  // Fifteen cycles with a client leave just three activity commands, the last of them after the
  // page changed.
  EXPECT_THAT(sent("/nonce"), ElementsAre("1", "13", "14"));

  const std::string other_id(18, '2');
  presence_configure(presence, other_id);
  loop.cycle();
  EXPECT_EQ(output.where("client_id", other_id).size(), 1);
  // A new application id needs a new handshake, but the nonces go on counting.
  EXPECT_EQ(sent("/nonce").back(), "15");

  settings_set(app, {{"discordPresence", false}});
  loop.cycle();
  // Switching presence off sends an empty activity, which clears what was shown before.
  EXPECT_TRUE(sent("/args/activity").back().is_null());
  presence_configure(presence, std::nullopt);
  EXPECT_EQ(loop.cycle(), 10s);
}

TEST_F(DiscordTest, UnreadableSettingsRevealNothing) {
  run_client(first_socket);
  presence_track_game(presence, 1, "1.8.9", "pvp.land");
  put_file(settings_path(app), "{");
  EXPECT_EQ(loop.cycle(), 10s);
  put_file(settings_path(app), R"({"streamerMode":true})");
  loop.cycle();
  put_file(settings_path(app), "{");
  loop.cycle();
  // A single entry means that neither cycle with damaged settings sent an activity, not even one
  // naming the server.
  EXPECT_THAT(sent("/args/activity/details"), ElementsAre("Playing multiplayer"));
}

}  // namespace
}  // namespace orvel
