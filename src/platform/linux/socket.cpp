/*
 * Carries byte streams over TCP and local sockets, as a connecting or a listening side.
 * Descriptors are opened non-blocking, and a call that would block goes through one helper that
 * polls until the deadline and tries again. Received bytes gather in a buffer that the read
 * methods share, so what one of them leaves over is the start of what the next one answers. A
 * local connection is kept only if the other end runs as the same user.
 */
#include "platform/socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/linux/socket_address.h"
#include "platform/linux/system_error.h"

namespace orvel {
namespace {

// Without SOCK_NONBLOCK a call would sit in the kernel, where no deadline reaches it; SOCK_CLOEXEC
// closes the socket in a program that is started later.
constexpr int SOCKET_FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr size_t RECEIVE_SIZE = 16 * 1024;

Descriptor open_socket(const SocketAddress& address) {
  return Descriptor(system_call([&] { return socket(address.family(), SOCK_STREAM | SOCKET_FLAGS, 0); }));
}

template <typename Value>
Value option_of(const Descriptor& socket, int option) {
  Value value{};
  socklen_t size = sizeof value;
  system_call([&] { return getsockopt(socket.get(), SOL_SOCKET, option, &value, &size); });
  return value;
}

void switch_on(const Descriptor& socket, int level, int option) {
  const int on = 1;
  system_call([&] { return setsockopt(socket.get(), level, option, &on, sizeof on); });
}

// The kernel records these credentials itself, so the peer cannot choose them. On the connecting
// side they are those of the process that called listen.
bool peer_is_this_user(const Descriptor& socket) {
  return option_of<ucred>(socket, SO_PEERCRED).uid == geteuid();
}

// Makes a non-blocking call, waiting for `event` for as long as the call would block.
auto when_ready(const Descriptor& socket, short event, const Deadline& deadline, auto call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    // An interrupted call, or a caller that hung up before it was accepted, is no failure of this
    // socket, so these too lead to another wait and another try.
    if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) throw last_system_error();
    wait_for_event(socket.get(), event, deadline);
  }
}

Descriptor connect_to(SocketAddress& address, const Deadline& deadline) {
  auto socket = open_socket(address);
  switch_on(socket, IPPROTO_TCP, TCP_NODELAY);
  if (connect(socket.get(), address.get(), address.size) != 0 && errno != EINPROGRESS) throw last_system_error();
  wait_for_event(socket.get(), POLLOUT, deadline);
  // A socket turns writable when the connection fails as well as when it succeeds; only SO_ERROR
  // tells which, with 0 for success.
  if (const int error = option_of<int>(socket, SO_ERROR)) throw Error(std::error_code(error, std::generic_category()));
  return socket;
}

Descriptor listen_on(SocketAddress address) {
  auto socket = open_socket(address);
  // Connections of an earlier listener that are still winding down must not keep the port taken.
  switch_on(socket, SOL_SOCKET, SO_REUSEADDR);
  system_call([&] { return bind(socket.get(), address.get(), address.size); });
  system_call([&] { return listen(socket.get(), SOMAXCONN); });
  return socket;
}

}  // namespace

struct Socket::State {
  Descriptor socket;
  // Bytes that were received but not yet handed out, in the order they came.
  std::string unread;

  // Answers false at the end of the stream.
  bool receive(const Deadline& deadline) {
    std::array<char, RECEIVE_SIZE> buffer;
    const auto count =
        when_ready(socket, POLLIN, deadline, [&] { return recv(socket.get(), buffer.data(), buffer.size(), 0); });
    unread.append(buffer.data(), count);
    return count > 0;
  }

  void receive_more(const Deadline& deadline) {
    if (!receive(deadline)) throw Error(std::errc::connection_aborted, "the connection was closed");
  }

  // A count beyond the buffer's end takes all there is, since both substr and erase stop at the
  // end.
  std::string take(size_t count) {
    auto taken = unread.substr(0, count);
    unread.erase(0, count);
    return taken;
  }
};

Socket::Socket(int handle) : state_(std::make_unique<State>(Descriptor(handle))) {}
Socket::Socket(Socket&&) noexcept = default;
Socket& Socket::operator=(Socket&&) noexcept = default;
Socket::~Socket() = default;

Socket Socket::connect_local(const Path& path) {
  auto address = local_address(path);
  auto socket = open_socket(address);
  // A local connect does not stay in progress as a TCP one does, so there is nothing to wait for
  // and no deadline to pass.
  system_call([&] { return connect(socket.get(), address.get(), address.size); });
  if (!peer_is_this_user(socket)) throw Error(std::errc::permission_denied, "the socket belongs to another user");
  return Socket(socket.release());
}

Socket Socket::connect_tcp(const std::string& host, uint16_t port, const Deadline& deadline) {
  auto addresses = resolve_host(host, port, deadline);
  // Failures of all addresses but the last are swallowed. With three addresses, two are tried here
  // and the third below, where its error reaches the caller. The subtraction relies on the list
  // holding at least one.
  for (auto& address : std::span(addresses).first(addresses.size() - 1)) {
    if (auto socket = attempt([&] { return connect_to(address, deadline); })) return Socket(socket->release());
    // The attempt also swallows a timeout, so the deadline is checked again before the next
    // address.
    deadline.check();
  }
  return Socket(connect_to(addresses.back(), deadline).release());
}

void Socket::write(std::string_view bytes, const Deadline& deadline) {
  const auto& socket = state_->socket;
  // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would by
  // default end the process. The lambda refers to `bytes` itself, so each call sends what is still
  // left.
  const auto send_some = [&] { return send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); };
  while (!bytes.empty())
    bytes.remove_prefix(when_ready(socket, POLLOUT, deadline, send_some));
}

// Receives at most once, and only if nothing is buffered. With a limit above zero, an empty answer
// means the end of the stream.
std::string Socket::read_some(size_t limit, const Deadline& deadline) {
  if (state_->unread.empty()) state_->receive(deadline);
  return state_->take(limit);
}

// If the stream ends early this throws, and the bytes that did arrive stay in the buffer.
std::string Socket::read_exactly(size_t count, const Deadline& deadline) {
  while (state_->unread.size() < count)
    state_->receive_more(deadline);
  return state_->take(count);
}

std::string Socket::read_until(std::string_view end, size_t limit, const Deadline& deadline) {
  while (true) {
    // The limit includes the end mark. With a limit of 8 and the mark "\r\n", "abcdef\r\n" is
    // answered whole, while "abcdefg\r\n" shows only its first 8 bytes here, holds no full mark
    // and throws.
    const auto allowed = std::string_view(state_->unread).substr(0, limit);
    if (const auto at = allowed.find(end); at != allowed.npos) return state_->take(at + end.size());
    if (allowed.size() == limit) throw Error(std::make_error_code(std::errc::message_size));
    state_->receive_more(deadline);
  }
}

struct Listener::State {
  // Only a local listener has one.
  std::optional<File> lock;
  Descriptor socket;
};

Listener::Listener(State state) : state_(std::make_unique<State>(std::move(state))) {}
Listener::Listener(Listener&&) noexcept = default;
Listener& Listener::operator=(Listener&&) noexcept = default;
Listener::~Listener() = default;

Listener Listener::on_loopback(uint16_t port) {
  return Listener({.socket = listen_on(loopback_address(port))});
}

std::optional<Listener> Listener::claim_local(const Path& path) {
  // The lock settles a race between two claims, and the system lets go of it however its holder ends.
  auto lock = File::hold(path.string() + ".lock");
  if (!lock) return std::nullopt;
  // A socket file outlives its listener, and bind fails on a name that exists. Removing it must
  // come after the lock is held, or it could take the name from a listener still at work.
  remove_entry(path);
  return Listener({.lock = std::move(lock), .socket = listen_on(local_address(path))});
}

// Asks the kernel, so a listener bound to port 0 learns the port it was given. The cast expects an
// IPv4 address, as a loopback listener has.
uint16_t Listener::port() const {
  SocketAddress address;
  system_call([&] { return getsockname(state_->socket.get(), address.get(), &address.size); });
  return ntohs(reinterpret_cast<const sockaddr_in*>(address.get())->sin_port);
}

Socket Listener::accept(const Deadline& deadline) {
  const auto& socket = state_->socket;
  while (true) {
    // A steady stream of callers would otherwise hide a stop.
    deadline.check();
    Descriptor peer(
        when_ready(socket, POLLIN, deadline, [&] { return accept4(socket.get(), nullptr, nullptr, SOCKET_FLAGS); }));
    // A lock marks the listener as local, the kind whose peers have a user to compare. A refused
    // peer is closed as its descriptor goes out of scope, and the loop waits for the next.
    if (!state_->lock || peer_is_this_user(peer)) return Socket(peer.release());
  }
}

}  // namespace orvel
