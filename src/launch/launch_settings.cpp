#include "launch/launch_settings.h"

namespace orvel {
namespace {

struct BoundedSetting {
  std::string_view key;
  uint64_t lowest;
  uint64_t highest;
  uint64_t when_absent;
};

constexpr BoundedSetting MEMORY_MB{.key = "memoryMb", .lowest = 1024, .highest = 32768, .when_absent = 2048};
constexpr BoundedSetting WIDTH{.key = "width", .lowest = 640, .highest = 7680, .when_absent = 1280};
constexpr BoundedSetting HEIGHT{.key = "height", .lowest = 480, .highest = 4320, .when_absent = 720};

// Null when there is none. With no active launch profile, one without an id applies.
Json find_launch_profile(const Settings& settings, std::string_view profile_id) {
  const auto active = text_at(settings, "activeLaunchProfile");
  for (const auto& entry : elements(member(settings, "launchProfiles"))) {
    if (text_at(entry, "id") == active && text_at(entry, "version") == profile_id) return entry;
  }
  return nullptr;
}

}  // namespace

LaunchSettings apply_launch_profile(const Settings& settings, std::string_view profile_id) {
  const auto profile = find_launch_profile(settings, profile_id);
  const auto overridable = [&](auto read, std::string_view key) {
    const auto value = read(profile, key);
    return value ? value : read(settings, key);
  };
  const auto bounded = [&](const BoundedSetting& setting) {
    const auto value = overridable(unsigned_at, setting.key).value_or(setting.when_absent);
    return std::clamp(value, setting.lowest, setting.highest);
  };
  const bool fullscreen = overridable(bool_at, "fullscreen").value_or(false);
  return {.memory_mb = bounded(MEMORY_MB),
          .width = bounded(WIDTH),
          .height = bounded(HEIGHT),
          .fullscreen = fullscreen,
          .borderless = !fullscreen && bool_at(settings, "borderless").value_or(false),
          .battery_saver = bool_at(settings, "batterySaver").value_or(true),
          .jvm_args = overridable(text_at, "jvmArgs").value_or(""),
          .pre_launch_command = text_at(settings, "preLaunchCommand").value_or(""),
          .post_exit_command = text_at(settings, "postExitCommand").value_or(""),
          .after_launch = text_at(settings, "afterLaunch").value_or("")};
}

}  // namespace orvel
