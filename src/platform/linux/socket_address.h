// The addresses that sockets connect and bind to.
#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

#include "base/path.h"
#include "platform/linux/descriptor.h"

namespace orvel {

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t size = sizeof storage;
  // Keeps a long local path's short form valid.
  Descriptor folder;

  sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
  int family() const { return storage.ss_family; }
};

SocketAddress local_address(const Path& path);
SocketAddress loopback_address(uint16_t port);
// At least one.
std::vector<SocketAddress> resolve_host(const std::string& host, uint16_t port, const Deadline& deadline);

}  // namespace orvel
