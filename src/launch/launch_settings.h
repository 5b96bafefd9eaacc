// The player's settings as one launch uses them: under the chosen launch profile, and within their bounds.
#pragma once

#include "settings/settings.h"

namespace orvel {

struct LaunchSettings {
  uint64_t memory_mb = 0;
  uint64_t width = 0;
  uint64_t height = 0;
  bool fullscreen = false;
  // Never together with `fullscreen`.
  bool borderless = false;
  bool battery_saver = true;
  std::string jvm_args;
  std::string pre_launch_command;
  std::string post_exit_command;
  std::string after_launch;
};

// The active launch profile counts only for the game profile that it names. A value of the wrong type counts as absent.
LaunchSettings apply_launch_profile(const Settings& settings, std::string_view profile_id);

}  // namespace orvel
