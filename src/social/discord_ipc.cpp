/*
 * Exchanges frames with the Discord client: an opcode and a length as little-endian words, then
 * that many bytes of JSON. Connecting tries the known socket places in turn and hands out a socket
 * only after its handshake, so that commands can follow at once. A command then reads frames until
 * the one with its own nonce arrives.
 */
#include "social/discord_ipc.h"

#include "servers/wire.h"

namespace orvel {
namespace {

constexpr size_t WORD_BYTES = 4;
constexpr size_t MAX_PAYLOAD_BYTES = 65536;
constexpr int SOCKETS_PER_FOLDER = 10;
constexpr int MAX_REPLY_FRAMES = 5;
// Where the Flatpak and Snap packages keep their sockets, below the runtime folder.
constexpr std::array PACKAGE_FOLDERS{"app/com.discordapp.Discord", ".flatpak/com.discordapp.Discord/xdg-run",
                                     "snap.discord"};

// The shared helper writes the highest byte first, so its result is reversed: 1 becomes 01 00 00
// 00.
std::string little_endian_word(uint32_t number) {
  auto bytes = big_endian(number, WORD_BYTES);
  std::ranges::reverse(bytes);
  return bytes;
}

uint32_t read_little_endian_word(Socket& pipe, const Deadline& deadline) {
  auto bytes = pipe.read_exactly(WORD_BYTES, deadline);
  std::ranges::reverse(bytes);
  return WireReader(bytes).big_endian(WORD_BYTES);
}

std::vector<Path> socket_folders(const KnownFolders& known) {
  std::vector<Path> folders{known.runtime};
  for (const auto* const package : PACKAGE_FOLDERS)
    folders.push_back(known.runtime / package);
  // The two folders can be the same, and its sockets would then be tried twice. At most 5 folders
  // with 10 sockets make 50 attempts.
  if (known.temp != known.runtime) folders.push_back(known.temp);
  return folders;
}

bool discord_handshake(Socket& pipe, const std::string& app_id, const Deadline& deadline) {
  discord_write_frame(pipe, {DiscordOpcode::handshake, {{"v", 1}, {"client_id", app_id}}}, deadline);
  const auto reply = discord_read_frame(pipe, deadline);
  // The first frame decides; any other event or opcode counts as a refusal.
  return reply.opcode == DiscordOpcode::frame && text_at(reply.payload, "evt") == "READY";
}

}  // namespace

void discord_write_frame(Socket& pipe, const DiscordFrame& frame, const Deadline& deadline) {
  const auto text = json_text(frame.payload);
  pipe.write(little_endian_word(static_cast<uint32_t>(frame.opcode)) + little_endian_word(text.size()) + text,
             deadline);
}

DiscordFrame discord_read_frame(Socket& pipe, const Deadline& deadline) {
  const DiscordOpcode opcode{read_little_endian_word(pipe, deadline)};
  const auto length = read_little_endian_word(pipe, deadline);
  // Checked before the payload is read, since a 32-bit length could otherwise ask for up to 4 GiB.
  if (length > MAX_PAYLOAD_BYTES) throw Error("Oversized Discord response");
  return {opcode, parse_json(pipe.read_exactly(length, deadline))};
}

std::optional<Socket> discord_connect(const AppHandle& app, const std::string& app_id, std::stop_token stop) {
  for (const auto& folder : socket_folders(app.folders)) {
    for (int index = 0; index < SOCKETS_PER_FOLDER; ++index) {
      auto pipe = attempt([&] { return Socket::connect_local(folder / fmt::format("discord-ipc-{}", index)); });
      // Made anew for every socket, so a silent one uses up its own two seconds and not those of
      // the next.
      const Deadline deadline(app.clock, DISCORD_PATIENCE, stop);
      // Comparing with true rejects both a handshake that failed and one that was refused; either
      // way the search goes on.
      if (pipe && attempt([&] { return discord_handshake(*pipe, app_id, deadline); }) == true) return pipe;
    }
  }
  return std::nullopt;
}

bool discord_command(Socket& pipe, const Json& command, const Deadline& deadline) {
  discord_write_frame(pipe, {DiscordOpcode::frame, command}, deadline);
  // Pings and unrelated frames use up the count too: a reply behind four pings is still found, but
  // after five the command counts as not accepted.
  for (int count = 0; count < MAX_REPLY_FRAMES; ++count) {
    const auto reply = discord_read_frame(pipe, deadline);
    if (reply.opcode == DiscordOpcode::close) return false;
    if (reply.opcode == DiscordOpcode::ping) {
      discord_write_frame(pipe, {DiscordOpcode::pong, reply.payload}, deadline);
    } else if (member(reply.payload, "nonce") == member(command, "nonce")) {
      // A reply without an event is a success; only the error event is a refusal.
      return text_at(reply.payload, "evt") != "ERROR";
    }
  }
  return false;
}

}  // namespace orvel
