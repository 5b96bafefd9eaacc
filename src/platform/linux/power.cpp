/*
 * Judges the power source from the attribute files of each supply. One online supply that is not a
 * battery settles it as false; otherwise one discharging battery is enough for true. A folder that
 * cannot be listed gives false.
 */
#include "platform/power.h"

#include <array>

#include "base/error.h"
#include "base/unicode.h"
#include "platform/file.h"
#include "platform/file_system.h"

namespace orvel {
namespace {

// Empty when the supply does not have it.
std::string read_attribute(const Path& path) {
  std::array<char, 64> buffer;
  const auto size = attempt([&] { return File::open(path).read(buffer); }).value_or(0);
  // The kernel ends these values with a newline, which would spoil the comparisons below.
  return std::string(trim({buffer.data(), size}));
}

}  // namespace

bool is_on_battery() {
  return is_on_battery("/sys/class/power_supply");
}

bool is_on_battery(const Path& power_supplies) {
  const auto names = attempt([&] { return list_names(power_supplies); }).value_or(std::vector<std::string>());
  bool discharging = false;
  for (const auto& name : names) {
    const auto attribute = [&](std::string_view key) { return read_attribute(power_supplies / name / key); };
    // Such as the battery of a wireless mouse.
    if (attribute("scope") == "Device") continue;
    if (attribute("type") == "Battery") {
      // Only remembered, since a supply later in the list may still be online.
      discharging = discharging || attribute("status") == "Discharging";
    } else if (attribute("online") == "1") {
      return false;
    }
  }
  return discharging;
}

}  // namespace orvel
