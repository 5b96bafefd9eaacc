/*
 * Decides which file names count as mods and finds the entries that names stand for. The checks
 * build on one another: `is_mod_file_name` is the loosest, `is_safe_mod_file_name` adds the limits
 * for names from a page, and `is_valid_mod_file_name` adds those for new files. The two validating
 * functions turn a refusal into one shared error. Lookups go to the folder each time and keep
 * nothing between calls.
 */
#include "mods/mod_names.h"

#include <array>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/names.h"
#include "platform/file_system.h"
#include "profiles/client_files.h"

namespace orvel {
namespace {

constexpr size_t MAX_NAME_BYTES = 255;
constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";
constexpr std::array CLIENT_JARS{CLIENT_JAR, FORMER_CLIENT_JAR};

// Compares the start of the name, so a client jar with ".disabled" after it is recognised too.
bool is_client_jar(std::string_view name) {
  return std::ranges::any_of(CLIENT_JARS, [&](auto client) { return starts_with_ignore_case(name, client); });
}

Error not_one_of_your_mods() {
  return Error("That isn't one of your mods.");
}

}  // namespace

// One ".disabled" is taken off before the ending is checked: "a.JAR.disabled" passes, while
// "a.jar.disabled.disabled" does not.
bool is_mod_file_name(std::string_view name) {
  return ends_with_ignore_case(strip_disabled_suffix(name), JAR_SUFFIX) && !contains(name, "/") && !is_client_jar(name);
}

bool is_safe_mod_file_name(std::string_view name) {
  // Broken UTF-8 has to be refused here, before the name is decoded below.
  if (name.size() > MAX_NAME_BYTES || !is_valid_utf8(name) || !is_child_name(name)) return false;
  return is_mod_file_name(name) && std::ranges::none_of(decode_utf8(name), is_control);
}

void validate_mod_file_name(std::string_view name) {
  if (!is_safe_mod_file_name(name)) throw not_one_of_your_mods();
}

bool is_valid_mod_file_name(std::string_view name) {
  // A leading dot hides the file, and ".." is never part of a published name.
  if (name.starts_with('.') || contains(name, "..")) return false;
  return is_safe_mod_file_name(name) && is_name_text(name, PUBLISHED_NAME_PUNCTUATION);
}

void validate_new_mod_file_name(std::string_view name) {
  if (!is_valid_mod_file_name(name)) throw not_one_of_your_mods();
}

Path named_mod_path(const Path& mods_dir, std::string_view name) {
  validate_mod_file_name(name);
  auto path = mods_dir / name;
  // The folder is searched just for a name that holds U+FFFD and has no entry of its own.
  if (!contains(name, REPLACEMENT_CHARACTER) || inspect_entry(path)) return path;
  std::optional<Path> found;
  for (const auto& existing : list_names(mods_dir)) {
    // A valid UTF-8 name is listed unchanged, so the lookup above would have found it. What is
    // left are names with broken bytes, which are compared in the form the list shows; the path
    // then gets the real bytes.
    if (is_valid_utf8(existing) || utf8_lossy(existing) != name) continue;
    // Two entries that read the same: the name does not tell which.
    if (found) return path;
    found = mods_dir / existing;
  }
  return found.value_or(path);
}

Path listed_mod_path(const Path& mods_dir, std::string_view name) {
  auto path = named_mod_path(mods_dir, name);
  const auto info = inspect_entry(path);
  // A missing entry passes, and the caller meets it when it uses the path.
  if (info && !info->is_file()) throw not_one_of_your_mods();
  return path;
}

bool is_enabled_name(std::string_view name) {
  return !ends_with_ignore_case(name, DISABLED_SUFFIX);
}

// The result is a view into `name` and must not outlive it. "a.jar.DISABLED" has 14 characters;
// without the 9 of the suffix, "a.jar" is left.
std::string_view strip_disabled_suffix(std::string_view name) {
  return is_enabled_name(name) ? name : name.substr(0, name.size() - DISABLED_SUFFIX.size());
}

std::string disabled_name(std::string_view base_name) {
  return std::string(base_name).append(DISABLED_SUFFIX);
}

// The suffix is part of the comparison: "a.jar" does not find "a.jar.disabled", which
// `has_mod_named` would count as taken.
std::optional<Path> find_mod_file(const Path& mods_dir, std::string_view name) {
  for (const auto& existing : list_names(mods_dir)) {
    if (equals_ignore_case(existing, name)) return mods_dir / existing;
  }
  return std::nullopt;
}

bool has_mod_named(const Path& mods_dir, std::string_view base_name) {
  return std::ranges::any_of(list_names(mods_dir), [&](const auto& existing) {
    return equals_ignore_case(strip_disabled_suffix(existing), base_name);
  });
}

}  // namespace orvel
