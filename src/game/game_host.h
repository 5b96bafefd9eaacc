// What the game needs to know of the system that it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

struct GameHost {
  // The system's name in rules, and its key in a library's `natives`.
  std::string_view rule_name;
  std::string_view rule_arch;
  // What "${arch}" stands for in a natives classifier.
  std::string_view arch_bits;
  std::string_view classpath_separator;
  // In a runtime's bin folder.
  std::string_view java_executable;
  // The system's name at Adoptium, and how the name of an Azul archive for it ends.
  std::string_view runtime_os;
  std::string_view zulu_archive_suffix;

  // Whether a rule's `os` is about this host. What the rule leaves out matches.
  bool matches(const std::optional<std::string>& name, const std::optional<std::string>& arch) const;
  // The classifier that a library's `natives` entry for this host means.
  std::string natives_classifier(std::string_view entry) const;
};

inline constexpr GameHost LINUX_HOST{.rule_name = "linux",
                                     .rule_arch = "x64",
                                     .arch_bits = "64",
                                     .classpath_separator = ":",
                                     .java_executable = "java",
                                     .runtime_os = "linux",
                                     .zulu_archive_suffix = "linux_x64.tar.gz"};

inline constexpr GameHost WINDOWS_HOST{.rule_name = "windows",
                                       .rule_arch = "x64",
                                       .arch_bits = "64",
                                       .classpath_separator = ";",
                                       .java_executable = "javaw.exe",
                                       .runtime_os = "windows",
                                       .zulu_archive_suffix = "win_x64.zip"};

// The one that the launcher is running on.
const GameHost& game_host();

}  // namespace orvel
