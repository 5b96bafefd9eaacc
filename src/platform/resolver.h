// Asks the system's name service where a service is run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/deadline.h"

namespace orvel {

struct ServiceRecord {
  std::string host;
  uint16_t port;
  // The lowest is to be tried first.
  uint16_t priority;
};

bool is_ip_address(const std::string& text);

// The SRV records of a TCP service, such as "minecraft", under `domain`.
// Fails when there are none, and when the deadline passes before the answer comes.
std::vector<ServiceRecord> resolve_service(const std::string& service, const std::string& domain,
                                           const Deadline& deadline);

}  // namespace orvel
