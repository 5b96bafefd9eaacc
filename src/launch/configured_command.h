// The player's own command lines, for before a game starts and for after it has ended.
#pragma once

#include "base/deadline.h"
#include "base/path.h"

namespace orvel {

inline constexpr Duration PRE_LAUNCH_LIMIT = 60s;
inline constexpr Duration POST_EXIT_LIMIT = 120s;

// Has the system's shell run the line in `folder`, and waits for it. A blank line starts nothing. Programs that the
// line leaves running go on, even when the shell is ended at the deadline.
void run_configured_command(const std::string& command, const Path& folder, const Deadline& deadline);

}  // namespace orvel
