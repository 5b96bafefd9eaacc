/*
 * Builds the addresses that sockets bind and connect to: local paths, the IPv4 loopback and the
 * results of a host look-up. All end up in one storage type that carries its true size. Where a
 * local path is too long, the address also owns the open folder that its short form runs through.
 */
#include "platform/linux/socket_address.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <cstring>
#include <future>
#include <thread>

#include "platform/linux/system_error.h"

namespace orvel {
namespace {

SocketAddress copy_of(const void* address, socklen_t size) {
  SocketAddress copy{.size = size};
  std::memcpy(&copy.storage, address, size);
  return copy;
}

std::vector<SocketAddress> look_up(const std::string& host, uint16_t port) {
  // The port is always a number, so no service name is looked up; naming the socket type avoids a
  // separate entry for each type.
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
    throw Error(std::errc::host_unreachable, gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);
  std::vector<SocketAddress> addresses;
  for (const auto* found = first; found; found = found->ai_next)
    addresses.push_back(copy_of(found->ai_addr, found->ai_addrlen));
  return addresses;
}

}  // namespace

SocketAddress local_address(const Path& path) {
  sockaddr_un local{.sun_family = AF_UNIX};
  std::string name = system_path(path);
  Descriptor folder;
  // An address has room for about a hundred bytes, so a longer path goes by way of its open folder.
  if (name.size() >= sizeof local.sun_path) {
    folder = Descriptor(system_call([&] { return open(path.parent_path().c_str(), O_PATH | O_CLOEXEC); }));
    // With the folder open as descriptor 7, a file "run.sock" is reached as
    // "/proc/self/fd/7/run.sock". A file name that is too long by itself still fails below.
    name = fmt::format("/proc/self/fd/{}/{}", folder.get(), path.filename());
  }
  if (name.size() >= sizeof local.sun_path) throw Error(std::make_error_code(std::errc::filename_too_long));
  // The structure starts zeroed and the name is shorter than the field, so a terminating NUL
  // remains.
  name.copy(local.sun_path, name.size());

  auto address = copy_of(&local, sizeof local);
  // Closing the folder would make the short form point nowhere, so it lives as long as the
  // address.
  address.folder = std::move(folder);
  return address;
}

SocketAddress loopback_address(uint16_t port) {
  const sockaddr_in loopback{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  return copy_of(&loopback, sizeof loopback);
}

std::vector<SocketAddress> resolve_host(const std::string& host, uint16_t port, const Deadline& deadline) {
  if (host.find('\0') != host.npos) throw Error(std::errc::invalid_argument, "the host name holds a NUL byte");
  // The system's look-up cannot be interrupted, so it gets a thread that can be left behind.
  std::packaged_task task([host, port] { return look_up(host, port); });
  // The future must be taken before the task moves into the thread.
  auto addresses = task.get_future();
  // Shared, because the thread may raise the flag long after this function has left at its
  // deadline.
  const auto done = std::make_shared<PollableFlag>();
  std::thread([task = std::move(task), done]() mutable {
    task();
    done->raise();
  }).detach();
  wait_for_event(done->get(), POLLIN, deadline);
  // An exception from the look-up was stored by the task, which is why the flag was raised even
  // then; it is thrown here.
  return addresses.get();
}

}  // namespace orvel
