#include "launch/jvm_option_forms.h"

#include <array>
#include <vector>

#include "base/text.h"
#include "launch/java_properties.h"

namespace orvel {
namespace {

constexpr std::array SIZE_OPTIONS{"-Xmx", "-Xms", "-Xmn", "-Xss"};
constexpr std::string_view SIZE_UNITS = "kKmMgGtT";

// The JVM's own spellings of the verifier and of class data sharing turned off.
constexpr std::array CHECKS_OFF{"-XX:-BytecodeVerificationRemote", "-XX:-UseSharedSpaces"};

// The last word of the name of a JVM option that takes a place: ErrorFile, HeapDumpPath, AllocateHeapAt,
// ArchiveClassesAtExit, DumpLoadedClassList, JVMCILibDumpJNIConfig, AOTLibrary, Flags, and their like.
constexpr std::array PLACE_WORDS{"File",          "Path",    "Dir",   "At",     "Exit",  "List", "Config",
                                 "Configuration", "Library", "Cache", "Output", "Flags", "To",   "From"};

// Switches with which the JVM writes its command line, and the account's token in it, to a file in the game folder:
// its own log, its performance data at exit, and a copy of the heap.
constexpr std::array WRITES_COMMAND_LINE{"-XX:+LogVMOutput",          "-XX:+LogCompilation",
                                         "-XX:+PerfDataSaveToFile",   "-XX:+HeapDumpOnOutOfMemoryError",
                                         "-XX:+HeapDumpBeforeFullGC", "-XX:+HeapDumpAfterFullGC"};

bool is_size(std::string_view text) {
  const auto digits =
      !text.empty() && SIZE_UNITS.find(text.back()) != std::string_view::npos ? text.substr(0, text.size() - 1) : text;
  return is_digits(digits);
}

bool is_number(std::string_view text) {
  const auto unsigned_part = strip_prefix(text, "-").value_or(text);
  const auto parts = split(unsigned_part, '.');
  return parts.size() <= 2 && std::ranges::all_of(parts, is_digits);
}

bool is_plain_word(std::string_view text) {
  return !text.empty() && is_ascii_letter(text.front()) && is_word(text, 1, text.size(), "_");
}

bool is_upper(char c) {
  return c >= 'A' && c <= 'Z';
}

// A word starts at a capital after a small letter or digit, or at the last capital of a run before a small letter.
bool starts_word(std::string_view name, size_t at) {
  if (!is_upper(name[at])) return false;
  const bool ends_run = at + 1 < name.size() && !is_upper(name[at + 1]) && !is_ascii_digit(name[at + 1]);
  return !is_upper(name[at - 1]) || ends_run;
}

// "HeapDumpPath" gives "Heap", "Dump", "Path"; "AOTLibrary" gives "AOT", "Library".
std::vector<std::string_view> camel_words(std::string_view name) {
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t at = 1; at < name.size(); ++at) {
    if (!starts_word(name, at)) continue;
    words.push_back(name.substr(start, at - start));
    start = at;
  }
  words.push_back(name.substr(start));
  return words;
}

bool names_a_place(std::string_view name) {
  const auto words = camel_words(name);
  return words.front() == "On" || is_one_of(words.back(), PLACE_WORDS);
}

bool is_accepted_switch(std::string_view option, std::string_view name) {
  return is_plain_word(name) && !is_one_of(option, CHECKS_OFF) && !is_one_of(option, WRITES_COMMAND_LINE);
}

bool is_accepted_value(std::string_view setting) {
  const auto pair = split_once(setting, "=");
  if (!pair) return false;
  const auto [name, value] = *pair;
  if (!is_plain_word(name) || names_a_place(name)) return false;
  return is_number(value) || is_size(value) || is_plain_word(value);
}

bool is_accepted_vm_option(std::string_view option, std::string_view setting) {
  if (setting.starts_with('+') || setting.starts_with('-')) return is_accepted_switch(option, setting.substr(1));
  return is_accepted_value(setting);
}

}  // namespace

bool has_accepted_form(std::string_view option) {
  if (const auto property = strip_prefix(option, "-D")) return is_accepted_property(*property);
  if (const auto setting = strip_prefix(option, "-XX:")) return is_accepted_vm_option(option, *setting);
  return std::ranges::any_of(SIZE_OPTIONS, [&](std::string_view prefix) {
    const auto size = strip_prefix(option, prefix);
    return size && is_size(*size);
  });
}

}  // namespace orvel
