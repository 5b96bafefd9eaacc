#include "launch/jvm_options.h"

#include "base/text.h"
#include "base/unicode.h"
#include "launch/jvm_option_forms.h"
#include "loaders/loader_records.h"

namespace orvel {
namespace {

constexpr uint64_t MIN_INITIAL_HEAP_MB = 512;
constexpr std::string_view BATTERY_FRAME_RATE = "60";
constexpr size_t MAX_PLAYER_OPTIONS = 40;
constexpr size_t MAX_OPTION_BYTES = 200;

// In any letter case. Options files can hold any of these, the handlers of errors run shell commands, and the
// debugger and management agents let whoever reaches their port run code.
constexpr std::array REFUSED_PREFIXES{"-javaagent",
                                      "-agentlib",
                                      "-agentpath",
                                      "-xrun",
                                      "-xx:vmoptionsfile",
                                      "-xx:flags",
                                      "-xx:onerror",
                                      "-xx:onoutofmemoryerror",
                                      "-xx:jvmcilibpath",
                                      "-xx:aotlibrary",
                                      "-xbootclasspath",
                                      "-cp",
                                      "-classpath",
                                      "--class-path",
                                      "-xverify",
                                      "-noverify",
                                      "-xshare:off",
                                      "-djava.security.manager",
                                      "-djava.system.class.loader",
                                      "-dfabric.",
                                      "-dorvel.",
                                      "-dorg.lwjgl.librarypath",
                                      "-djava.library.path",
                                      "-djava.ext.dirs",
                                      "-djava.endorsed.dirs",
                                      "-dcom.sun.management"};
constexpr std::array PLAIN_OPTIONS{"-server", "-client", "-ea", "-da"};

bool is_refused(std::string_view option) {
  return std::ranges::any_of(REFUSED_PREFIXES, [&](auto prefix) { return starts_with_ignore_case(option, prefix); });
}

bool is_system_property(std::string_view option) {
  const auto property = strip_prefix(option, "-D");
  return property && is_word(property->substr(0, property->find('=')), 1, option.size(), "-._");
}

void check_player_option(std::string_view option) {
  const bool is_tuning = option.starts_with("-X") || is_system_property(option);
  if (is_refused(option) || (is_tuning && !has_accepted_form(option))) {
    throw Error("That Java argument is not allowed: {}", option);
  }
  if (!is_tuning && !is_one_of(option, PLAIN_OPTIONS)) {
    throw Error("That does not look like a Java argument: {}", option);
  }
  if (option.size() > MAX_OPTION_BYTES) throw Error("A Java argument is too long.");
}

// Java refuses to start with two collectors.
bool chooses_collector(std::string_view option) {
  constexpr std::array COLLECTORS{"-XX:+UseZGC",      "-XX:+UseShenandoahGC",    "-XX:+UseParallelGC",
                                  "-XX:+UseSerialGC", "-XX:+UseConcMarkSweepGC", "-XX:+UseParallelOldGC"};
  return is_one_of(option, COLLECTORS);
}

}  // namespace

Arguments client_property(std::string_view name, std::string_view value) {
  return {fmt::format("-Dorvel.{}={}", name, value), fmt::format("-Dulmar.{}={}", name, value)};
}

Arguments jvm_option_block(const LaunchSettings& settings, std::string_view loader, bool on_battery) {
  const auto player_options = parse_player_jvm_options(settings.jvm_args);
  Arguments options{fmt::format("-Xmx{}M", settings.memory_mb),
                    fmt::format("-Xms{}M", std::max(settings.memory_mb / 2, MIN_INITIAL_HEAP_MB))};
  if (std::ranges::none_of(player_options, chooses_collector)) options.push_back("-XX:+UseG1GC");
  if (loader != VANILLA_LOADER) options.push_back("-Dfabric.skipMcProvider=false");
  if (settings.borderless) {
    options.push_back("-Dorg.lwjgl.opengl.Window.undecorated=true");
    append(options, client_property("borderless", "true"));
  }
  if (loader == ORVEL_LOADER && settings.battery_saver && on_battery) {
    append(options, client_property("battery", BATTERY_FRAME_RATE));
  }
  append(options, player_options);
  return options;
}

Arguments parse_player_jvm_options(std::string_view text) {
  const auto options = split_white_space(text);
  std::ranges::for_each(options, check_player_option);
  if (options.size() > MAX_PLAYER_OPTIONS) throw Error("Too many Java arguments.");
  return Arguments(options.begin(), options.end());
}

}  // namespace orvel
