/*
 * Builds the packets that a client sends in a server list ping, and takes the server's answer
 * apart. The builders return bare packets, which `frame` turns into what goes on the wire. On the
 * way back `read_status_frame` pulls one frame through the caller's reader, and
 * `status_response_text` checks the packet inside it. No state is kept between calls, so the order
 * of sending and reading is up to the caller.
 */
#include "servers/status_packets.h"

#include "base/error.h"
#include "servers/wire.h"

namespace orvel {
namespace {

constexpr uint32_t HANDSHAKE_ID = 0;
constexpr uint32_t STATUS_ID = 0;
constexpr uint32_t PING_ID = 1;
// That of Minecraft 1.8. Servers of every later version answer it too.
constexpr uint32_t PROTOCOL_VERSION = 47;
constexpr uint32_t STATUS_STATE = 1;
constexpr uint64_t PING_PAYLOAD = 1;
constexpr uint32_t MAX_PACKET_BYTES = 128 << 10;

constexpr std::string_view BAD_LENGTH = "Invalid Minecraft packet length.";

constexpr int VARINT_GROUP_BITS = 7;
constexpr uint8_t VARINT_MORE = 0x80;
constexpr int VARINT_LAST_SHIFT = 4 * VARINT_GROUP_BITS;
// Keeps the value below 2^31.
constexpr uint8_t VARINT_MAX_LAST_BYTE = 7;

// Seven bits go into each byte, the lowest first, and the high bit says that more follow: 300
// becomes 0xAC 0x02.
std::string varint(uint32_t number) {
  std::string bytes;
  for (; number >= VARINT_MORE; number >>= VARINT_GROUP_BITS)
    bytes += static_cast<char>(number | VARINT_MORE);
  return bytes + static_cast<char>(number);
}

// Asks for one byte at a time, because only the byte just read tells whether another belongs to
// the number.
uint32_t read_varint(const auto& read) {
  uint32_t number = 0;
  for (int shift = 0;; shift += VARINT_GROUP_BITS) {
    const auto byte = static_cast<uint8_t>(read(1).front());
    // The fifth byte may add only bits 28 to 30. One with its high bit set is above 7 too, so the
    // loop ends here at the latest.
    if (shift == VARINT_LAST_SHIFT && byte > VARINT_MAX_LAST_BYTE) throw Error(BAD_LENGTH);
    number |= (byte & ~VARINT_MORE) << shift;
    if (byte < VARINT_MORE) return number;
  }
}

uint32_t read_frame_varint(WireReader& packet) {
  return read_varint([&](size_t count) { return packet.take(count); });
}

}  // namespace

std::string frame(std::string_view packet) {
  return varint(packet.size()).append(packet);
}

std::string handshake_packet(const ServerAddress& address) {
  return varint(HANDSHAKE_ID) + varint(PROTOCOL_VERSION) + varint(address.host.size()) + address.host +
         big_endian(address.port, sizeof address.port) + varint(STATUS_STATE);
}

std::string status_request_packet() {
  return varint(STATUS_ID);
}

std::string ping_packet() {
  return varint(PING_ID) + big_endian(PING_PAYLOAD, sizeof PING_PAYLOAD);
}

std::string read_status_frame(const ReadExactly& read) {
  const auto length = read_varint(read);
  // Checked before the read, so that a server's claim cannot make the launcher wait for or hold
  // more than 128 KiB.
  if (length == 0 || length > MAX_PACKET_BYTES) throw Error(BAD_LENGTH);
  return read(length);
}

std::string_view status_response_text(std::string_view packet) {
  WireReader reader(packet);
  if (read_frame_varint(reader) != STATUS_ID) throw Error("Unexpected Minecraft status packet.");
  const auto length = read_frame_varint(reader);
  // The text has to fill the packet exactly, with neither missing nor extra bytes. The answer is a
  // view into `packet`, which must outlive it.
  if (length != reader.rest().size()) throw Error("Invalid Minecraft status payload.");
  return reader.rest();
}

}  // namespace orvel
