// A short report of what is about to start, for the player and support when it does not. It holds no secret.
#pragma once

#include "launch/arguments.h"

namespace orvel {

void write_launch_plan(const Path& log_dir, std::string_view java, const LaunchInputs& inputs,
                       const LaunchArguments& arguments);

}  // namespace orvel
