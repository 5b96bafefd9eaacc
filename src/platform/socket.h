// Byte streams: to other programs of this user, and over TCP.
// Failures carry the system's message and its error code; every wait also fails as its deadline does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/deadline.h"
#include "base/path.h"

namespace orvel {

// One thread may read while another writes. A read that fails loses no bytes.
class Socket {
 public:
  // Does not wait. Fails with `std::errc::permission_denied` when another user's program answers.
  static Socket connect_local(const Path& path);
  // Tries the host's addresses in turn. A name that cannot be resolved fails with `std::errc::host_unreachable`.
  static Socket connect_tcp(const std::string& host, uint16_t port, const Deadline& deadline);

  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket&& other) noexcept;
  ~Socket();

  void write(std::string_view bytes, const Deadline& deadline);

  // One to `limit` bytes; none once the peer has closed its end.
  std::string read_some(size_t limit, const Deadline& deadline);
  // These two fail with `std::errc::connection_aborted` when the peer closes its end first.
  std::string read_exactly(size_t count, const Deadline& deadline);
  // Up to and including `end`. Fails with `std::errc::message_size` when that is more than `limit` bytes.
  std::string read_until(std::string_view end, size_t limit, const Deadline& deadline);

 private:
  friend class Listener;
  struct State;
  explicit Socket(int handle);

  std::unique_ptr<State> state_;
};

class Listener {
 public:
  // On 127.0.0.1; the port 0 asks for any free one.
  static Listener on_loopback(uint16_t port);
  // Nothing while another listener holds `path`; what a dead one left there is replaced. Other users are turned away.
  static std::optional<Listener> claim_local(const Path& path);

  Listener(Listener&& other) noexcept;
  Listener& operator=(Listener&& other) noexcept;
  ~Listener();

  // Of a loopback listener.
  uint16_t port() const;
  Socket accept(const Deadline& deadline);

 private:
  struct State;
  explicit Listener(State state);

  std::unique_ptr<State> state_;
};

}  // namespace orvel
