/*
 * Turns a path named by a pack into a path relative to the profile, or into nothing when its shape
 * isn't allowed. Length and depth are limited, each part must pass the name rules, and the top
 * folder then decides which file types it takes. Imports and exports use the same test.
 */
#include "mods/modpacks/pack_path.h"

#include <array>

#include "base/text.h"
#include "base/unicode.h"
#include "mods/mod_names.h"

namespace orvel {
namespace {

constexpr size_t MAX_PATH_BYTES = 500;
constexpr size_t MAX_PATH_PARTS = 16;
// What mods are published under, and what the names of configuration files use besides.
constexpr std::u32string_view PATH_PUNCTUATION = U" !#&'()+,-.@[]_";
constexpr std::array DEVICES{"CON", "PRN", "AUX", "NUL"};
constexpr std::array NUMBERED_DEVICES{"COM", "LPT"};
constexpr std::array CONFIG_EXTENSIONS{"cfg",  "txt",  "yml",  "ini",  "xml",   "conf",
                                       "json", "toml", "yaml", "snbt", "json5", "properties"};

// Packs travel between systems, and Windows reserves these names whatever their extension.
bool is_device_name(std::string_view part) {
  auto stem = ascii_upper(part.substr(0, part.find('.')));
  // com1.cfg gives COM1, loses its digit and is found as COM. A bare com.cfg has no digit and
  // passes, as does com12.cfg, which leaves COM1.
  if (stem.empty() || !is_ascii_digit(stem.back())) return is_one_of(stem, DEVICES);
  stem.pop_back();
  return is_one_of(stem, NUMBERED_DEVICES);
}

bool is_allowed_part(std::string_view part) {
  if (part.empty() || !is_name_text(part, PATH_PUNCTUATION)) return false;
  // Refusing a leading dot also refuses "..", so no part can lead out of the profile. Windows
  // drops dots and spaces at the end of a name, which would make it another name.
  return !part.starts_with('.') && !part.ends_with('.') && !part.ends_with(' ') && !is_device_name(part);
}

bool belongs_in_folder(const std::vector<std::string_view>& parts) {
  const auto folder = parts.front();
  const auto stem_and_extension = rsplit_once(parts.back(), ".");
  if (!stem_and_extension) return false;
  const auto extension = ascii_lower(stem_and_extension->second);

  if (folder == "config" || folder == "defaultconfigs") return is_one_of(extension, CONFIG_EXTENSIONS);
  // Outside the configuration folders, files lie directly in the top folder: mods/a.jar may pass,
  // mods/sub/a.jar can't.
  if (parts.size() != 2) return false;
  if (folder == "mods") return extension == "jar" && is_valid_mod_file_name(parts.back());
  return (folder == "resourcepacks" || folder == "shaderpacks") && extension == "zip";
}

}  // namespace

std::optional<Path> pack_relative_path(std::string_view path) {
  if (path.size() > MAX_PATH_BYTES) return std::nullopt;
  const auto parts = split(path, '/');
  if (parts.size() < 2 || parts.size() > MAX_PATH_PARTS) return std::nullopt;
  if (!std::ranges::all_of(parts, is_allowed_part) || !belongs_in_folder(parts)) return std::nullopt;
  return Path(path);
}

// Folds ASCII case because some file systems take mods/A.jar and mods/a.jar for one file.
std::string pack_path_key(std::string_view path) {
  return ascii_lower(replace_all(path, "\\", "/"));
}

}  // namespace orvel
