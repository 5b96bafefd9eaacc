/*
 * Matches manifest rules against a host's fixed values, and picks the host for the running system.
 */
#include "game/game_host.h"

#include "base/text.h"
#include "platform/system.h"

namespace orvel {

bool GameHost::matches(const std::optional<std::string>& name, const std::optional<std::string>& arch) const {
  return (!name || *name == rule_name) && (!arch || *arch == rule_arch);
}

// On a 64-bit host, "natives-windows-${arch}" becomes "natives-windows-64".
std::string GameHost::natives_classifier(std::string_view entry) const {
  return replace_all(entry, "${arch}", arch_bits);
}

const GameHost& game_host() {
  // Any system not named as Windows gets the Linux values.
  return system_name() == WINDOWS_HOST.rule_name ? WINDOWS_HOST : LINUX_HOST;
}

}  // namespace orvel
