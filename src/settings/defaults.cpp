/*
 * Supplies the full settings document over which the stored values are laid, so a key that the
 * player's file lacks reads as it stands here.
 */
#include "config/services.h"
#include "settings/settings.h"

namespace orvel {

// Builds a new object at each call, so a caller may change its copy. The list under
// `pendingProfile` serves twice: it is the starting value, and `apply_patch` puts it back whenever
// the graphics profile changes.
Settings default_settings() {
  return {
      {"apiBase", config::DEFAULT_API_BASE},
      {"memoryMb", 2048},
      {"javaPath", ""},
      {"jvmArgs", ""},
      {"gameDir", ""},
      {"width", 1280},
      {"height", 720},
      {"fullscreen", false},
      {"afterLaunch", "minimize"},
      {"lastVersion", "1.8.9"},
      {"graphicsProfile", "fps"},
      {"pendingProfile", Json::array({"1.8.9", "1.8.8", "1.7.10", "1.12.2"})},
      {"vanillaVersions", Json::array()},
      {"discordPresence", true},
      {"seasonal", true},
      {"discordHideIdle", true},
      {"lastSeenVersion", ""},
      {"lastSeenRelease", ""},
      {"shadersAutoInstalled", Json::array()},
      {"windowBounds", nullptr},
      {"streamerMode", false},
      {"updatesPaused", false},
      {"borderless", false},
      {"preLaunchCommand", ""},
      {"postExitCommand", ""},
      {"closeToTray", true},
      {"betaUpdates", false},
      {"trayHintSeen", false},
      {"clientChannel", "stable"},
      {"devChannel", false},
      {"launchProfiles", Json::array()},
      {"activeLaunchProfile", nullptr},
      {"downloadLimitMbps", 0},
      {"autoCrashReports", true},
  };
}

}  // namespace orvel
