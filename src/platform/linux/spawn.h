// Starting a child that inherits nothing but what it is given.
#pragma once

#include <sys/types.h>

#include "platform/process.h"

namespace orvel {

inline constexpr int DISCARDED_OUTPUT = -1;

// The child leads a session and a process group of its own, so that no signal meant for the launcher reaches it.
pid_t spawn_child(const ProcessCommand& command, int output, int errors);

}  // namespace orvel
