#include "mods/mod_names.h"

#include <array>

#include "base/error.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "profiles/client_files.h"

namespace orvel {
namespace {

constexpr size_t MAX_NAME_BYTES = 255;
// Besides letters and digits, what published jar names use: "!" makes a loader take a library first
// ("!mixinbooter-10.6.jar"), "'" stands in names such as "Pam's HarvestCraft 1.12.2zg.jar", "+" in build metadata
// ("fabric-api-0.92.2+1.20.1.jar"), brackets and spaces in "[1.12.2]bspkrscore-universal-7.6.0.1.jar" and
// "Botania r1.10-363.jar". None of them separates, quotes or escapes anything where these names go.
constexpr std::string_view NAME_PUNCTUATION = " !'()+-.[]_";
constexpr std::array CLIENT_JARS{CLIENT_JAR, FORMER_CLIENT_JAR};

bool is_client_jar(std::string_view name) {
  return std::ranges::any_of(CLIENT_JARS, [&](auto client) { return starts_with_ignore_case(name, client); });
}

}  // namespace

bool is_mod_file_name(std::string_view name) {
  return ends_with_ignore_case(strip_disabled_suffix(name), JAR_SUFFIX) && !contains(name, "/") && !is_client_jar(name);
}

bool is_valid_mod_file_name(std::string_view name) {
  // A leading dot hides the file, and ".." is never part of a published name.
  if (name.starts_with('.') || contains(name, "..")) return false;
  return is_mod_file_name(name) && is_word(name, 1, MAX_NAME_BYTES, NAME_PUNCTUATION);
}

void validate_mod_file_name(std::string_view name) {
  if (!is_valid_mod_file_name(name)) throw Error("That isn't one of your mods.");
}

bool is_enabled_name(std::string_view name) {
  return !ends_with_ignore_case(name, DISABLED_SUFFIX);
}

std::string_view strip_disabled_suffix(std::string_view name) {
  return is_enabled_name(name) ? name : name.substr(0, name.size() - DISABLED_SUFFIX.size());
}

std::string disabled_name(std::string_view base_name) {
  return std::string(base_name).append(DISABLED_SUFFIX);
}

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
