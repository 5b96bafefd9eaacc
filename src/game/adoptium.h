// Asks Adoptium which Java runtime archive to fetch.
#pragma once

#include <cstdint>
#include <stop_token>

#include "base/clock.h"
#include "game/game_host.h"

namespace orvel {

struct JavaRuntimePackage {
  std::string link;
  // SHA-256.
  std::string checksum;
  uint64_t size = 0;
  std::string name;

  void fields(auto& field) {
    field("link", link);
    field("checksum", checksum);
    field("size", size);
    field("name", name);
  }
};

// The newest JRE of `major`, or that of the named release. The answer has an HTTPS link and a bare archive name.
JavaRuntimePackage adoptium_package(uint32_t major, const std::optional<std::string>& release, const GameHost& host,
                                    const Clock& clock, std::stop_token stop);

}  // namespace orvel
