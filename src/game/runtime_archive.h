// Unpacking a Java runtime, and finding its executable.
#pragma once

#include <cstdint>

#include "base/path.h"
#include "game/game_host.h"

namespace orvel {

// The host's Java executable in a "bin" folder anywhere below `folder`. Links to folders are not followed.
std::optional<Path> find_java_executable(const Path& folder, const GameHost& host);

// Unpacks a zip or tar.gz archive into a fresh `staging` folder and answers the executable in it.
// A failure leaves no staging folder.
Path extract_runtime_archive(const Path& archive, const Path& staging, uint32_t major, const GameHost& host);

}  // namespace orvel
