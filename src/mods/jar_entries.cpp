/*
 * Reads single entries out of a jar and turns descriptor texts into JSON documents. Callers open
 * the jar once with open_jar and pass the same reader to the entry readers, which go through
 * read_zip_entry_capped for their size limit. The parsers take text that has already been read and
 * know nothing of jars. Failures end as an empty optional, an empty string, ZipEnd::none or a null
 * document, so a caller checks the value instead of catching errors.
 */
#include "mods/jar_entries.h"

#include <toml++/toml.h>

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/picture_size.h"

namespace orvel {
namespace {

// 262,144 bytes, for the manifest and the icon alike.
constexpr uint64_t JAR_SIDE_FILE_CAP = 256 * 1024;

// The TOML parser recurses once for each part of a dotted key and sets no limit, so a hostile jar could overflow the
// stack. Real descriptors hold a few dozen dots.
constexpr std::ptrdiff_t MAX_TOML_DOTS = 4096;

// Recurses through tables and arrays, so the depth of the call follows the nesting of the
// document.
Json toml_as_json(const toml::node& node) {
  if (const auto* table = node.as_table()) {
    auto object = Json::object();
    for (const auto& [key, value] : *table)
      object[std::string(key.str())] = toml_as_json(value);
    return object;
  }
  if (const auto* items = node.as_array()) {
    auto array = Json::array();
    for (const auto& item : *items)
      array.push_back(toml_as_json(item));
    return array;
  }
  if (const auto* text = node.as_string()) return text->get();
  if (const auto* flag = node.as_boolean()) return flag->get();
  // Whole numbers also leave as doubles: 3 becomes 3.0.
  if (const auto number = node.value<double>()) return *number;
  return nullptr;
}

}  // namespace

std::optional<ZipReader> open_jar(const Path& path) {
  return attempt([&] { return ZipReader(path); });
}

ZipEnd read_jar_end(const Path& path) {
  return attempt([&] {
           auto file = File::open(path);
           return find_zip_end(file);
         })
      .value_or(ZipEnd::none);
}

// The read gives an optional inside the optional of attempt; value_or folds both into one, so a
// missing entry and a failed read look the same.
std::optional<std::string> read_zip_entry_capped(ZipReader& archive, std::string_view name, uint64_t cap) {
  return attempt([&] { return archive.read(name, cap); }).value_or(std::nullopt);
}

std::string read_manifest_version(ZipReader& jar) {
  const auto manifest = utf8_lossy(read_zip_entry_capped(jar, "META-INF/MANIFEST.MF", JAR_SIDE_FILE_CAP).value_or(""));
  // The first matching line wins, and the name must match in case: "Implementation-Version: 1.2.3"
  // gives "1.2.3".
  for (const auto line : split_lines(manifest)) {
    if (const auto version = strip_prefix(line, "Implementation-Version:")) return std::string(trim(*version));
  }
  return "";
}

// "/assets/icon.png" is looked up as "assets/icon.png". A path with a ".." part is refused, while
// a name such as "a..b.png" passes, as only whole parts are compared.
std::optional<std::string> read_jar_icon(ZipReader& jar, std::string_view path) {
  const auto name = trim_start_of(path, "/");
  if (name.empty() || is_one_of("..", split(name, '/'))) return std::nullopt;
  const auto bytes = read_zip_entry_capped(jar, name, JAR_SIDE_FILE_CAP);
  if (!bytes || !is_showable_picture(*bytes)) return std::nullopt;
  return bytes;
}

Json parse_json_descriptor(std::string_view text) {
  return attempt([&] { return parse_json(text); }).value_or(Json());
}

Json parse_mod_json_descriptor(std::string_view text) {
  return attempt([&] { return parse_lenient_json(text); }).value_or(Json());
}

Json parse_toml_descriptor(std::string_view text) {
  // Has to come before the parse, since a stack overflow cannot be caught. Dots in strings and
  // numbers count too; 4096 pass, 4097 do not.
  if (!is_valid_utf8(text) || std::ranges::count(text, '.') > MAX_TOML_DOTS) return nullptr;
  try {
    return toml_as_json(toml::parse(text));
  } catch (const toml::parse_error&) {
    return nullptr;
  }
}

}  // namespace orvel
