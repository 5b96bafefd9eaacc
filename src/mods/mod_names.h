// The names of mod files. A mod is switched off by the suffix ".disabled"; everything that is remembered about it is
// kept under its base name, the name without that suffix. Suffixes are matched without regard to ASCII case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

inline constexpr std::string_view JAR_SUFFIX = ".jar";
inline constexpr std::string_view DISABLED_SUFFIX = ".disabled";

// Besides letters and digits of any script, what published file names use: "!" makes a loader take a library first
// ("!mixinbooter-10.6.jar"), "'" stands in names such as "Pam's HarvestCraft 1.12.2zg.jar", "+" in build metadata
// ("fabric-api-0.92.2+1.20.1.jar"), brackets and spaces in "[1.12.2]bspkrscore-universal-7.6.0.1.jar" and
// "Botania r1.10-363.jar", "&" and "," in titles such as "Chisels & Bits". None of them separates, quotes or escapes
// anything where these names go, nor is one that Windows refuses in a file name.
inline constexpr std::u32string_view PUBLISHED_NAME_PUNCTUATION = U" !&'()+,-.[]_";

// A jar, on or off, other than the in-game client. This is all that a name found on the disk has to be.
bool is_mod_file_name(std::string_view name);

// A page's name for a mod in the folder. Any name that the folder holds and the list shows must pass, whatever its
// characters ("100%speed.jar", "Sodium#fix.jar"), as long as it can only be one entry of the mods folder: valid
// UTF-8 of at most 255 bytes, no separator of either kind, no NUL or other control character. A leading dot is
// allowed: the list shows such a jar, and the launcher's own hidden files in the folder are no jars.
bool is_safe_mod_file_name(std::string_view name);
// Refuses what `is_safe_mod_file_name` refuses with "That isn't one of your mods.".
void validate_mod_file_name(std::string_view name);

// The stricter rule for the name that a new file takes, from a drop, an archive or a download: also none that a file
// manager hides, and of published characters only. It stays stricter for a reason: Java code that turns a file into a
// URL without escaping it (`File.toURL`) reads "Sodium#fix.jar" as "Sodium" with a fragment and cannot find its
// entries, and fails on "100%speed.jar" as a bad escape, where every published name loads; and a pack, which must
// unpack on every system, carries a mod only under such a name. A name that this rule alone refuses is answered as
// `ModFit::misnamed`, so that the page asks for a new name rather than calling the file no mod.
bool is_valid_mod_file_name(std::string_view name);
void validate_new_mod_file_name(std::string_view name);

// Where the folder holds what a page's name stands for; the name must pass `validate_mod_file_name`. The list names a
// file whose name is no UTF-8 with U+FFFD in place of the bytes that are not, so such a name stands for the one entry
// that reads so, where the folder holds nothing under the name itself. A name that stands for nothing is answered as
// it is, for the caller's own error.
Path named_mod_path(const Path& mods_dir, std::string_view name);
// The same, where whatever the folder holds there must be what the list shows: a regular file, not a link or a folder.
Path listed_mod_path(const Path& mods_dir, std::string_view name);

bool is_enabled_name(std::string_view name);
std::string_view strip_disabled_suffix(std::string_view name);
std::string disabled_name(std::string_view base_name);

// The folder's entry of that name, whatever its kind and ASCII case. Two mods never differ in case alone, so that a
// profile means the same on every file system.
std::optional<Path> find_mod_file(const Path& mods_dir, std::string_view name);
// True when the name is taken in that sense, on or off.
bool has_mod_named(const Path& mods_dir, std::string_view base_name);

}  // namespace orvel
