#include "platform/time_zone.h"

#include <stdlib.h>

#include "base/error.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "platform/own_environment.h"

namespace orvel {
namespace {

constexpr std::string_view SYSTEM_ZONE_LINK = "/etc/localtime";
constexpr std::string_view ZONE_FOLDER = "/zoneinfo/";
constexpr std::string_view LIBRARY_ZONE_FOLDER = "/usr/share/zoneinfo";

// A name in TZ is looked up in the C library's own folder, which need not be the one that the link points into.
bool is_library_zone(const std::string& name) {
  const char* folder = getenv("TZDIR");
  const auto zone = Path(folder ? folder : LIBRARY_ZONE_FOLDER) / name;
  const auto found = attempt([&] { return inspect_target(zone); }).value_or(std::nullopt);
  return found && found->is_file();
}

// "Europe/Berlin" for a link to ".../zoneinfo/Europe/Berlin". A copied zone file has no name, and is left alone.
std::optional<std::string> system_zone_name() {
  const auto target = attempt([] { return read_link(Path(SYSTEM_ZONE_LINK)).string(); });
  if (!target) return std::nullopt;
  const auto folder = target->rfind(ZONE_FOLDER);
  if (folder == std::string::npos) return std::nullopt;
  auto name = target->substr(folder + ZONE_FOLDER.size());
  if (name.empty() || name.front() == ':' || contains(name, "..")) return std::nullopt;
  return is_library_zone(name) ? std::optional(std::move(name)) : std::nullopt;
}

}  // namespace

void pin_time_zone() {
  if (getenv("TZ") != nullptr) return;
  const auto name = system_zone_name();
  if (name) set_own_variable("TZ", *name);
}

}  // namespace orvel
