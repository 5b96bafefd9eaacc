#include "launch/java_properties.h"

#include <array>

#include "base/text.h"

namespace orvel {
namespace {

// Prefixes, in ASCII lower case, of the names whose readers act beyond tuning.
constexpr std::array REFUSED_FAMILIES{
    // Naming and remote code: JNDI and RMI load classes from the addresses that they are given, and the
    // serialisation filters decide which classes a stream may make.
    "java.naming.", "com.sun.jndi.", "jdk.jndi.", "java.rmi.", "sun.rmi.", "jdk.serial", "java.protocol.handler.",
    // Security and TLS: policies, logins, trust and key stores, protocols, and the checks of certificates and names.
    "java.security.", "javax.security.", "jdk.security.", "sun.security.", "com.sun.security.", "javax.net.",
    "jdk.tls.", "com.sun.net.ssl.", "jdk.certpath.", "jdk.jar.",
    // Proxies and their logins: where the game's traffic goes, and the account's token with it.
    "http.proxy", "http.nonproxyhosts", "https.", "ftp.", "socks", "java.net.usesystemproxies", "java.net.socks.",
    "http.auth.", "jdk.http.auth.",
    // The JDK's internals, which dump generated classes, turn off the HTTP client's checks, and more.
    "jdk.internal.",
    // The addresses of the game's own services, to which it sends the account's token.
    "minecraft.api.",
    // Everything the logging library reads: it takes these prefixes in any case, then folds the rest.
    "log4j", "org.apache.logging.", "asynclogger"};

// The collector intervals of RMI's distributed garbage collection, which older guides paste.
constexpr std::string_view RMI_COLLECTOR = "sun.rmi.dgc.";
// The logging library's own switch that turns its lookups off.
constexpr std::array NO_LOOKUPS{"log4j2.formatmsgnolookups=true", "log4j.formatmsgnolookups=true"};

// Ends of a property name that says its value is a place.
constexpr std::array PLACE_PROPERTY_ENDS{"file", "path", "dir", "dirs", "directory", "folder", "home", "store"};
// Parts of the names that say where native libraries or classes come from: java.library.path, sun.boot.library.path,
// org.lwjgl.librarypath, org.lwjgl.opengl.libname, net.java.games.input.librarypath, java.class.path.
constexpr std::array CODE_PROPERTY_PARTS{"library", "libname", "libpath", "classpath", "class.path"};

constexpr std::string_view PROPERTY_VALUE_PUNCTUATION = "._-+,=";
constexpr std::string_view TIME_ZONE_PUNCTUATION = "_-+";
constexpr std::array WEB_SCHEMES{"https://", "http://"};

bool is_in_refused_family(std::string_view lower_property) {
  if (lower_property.starts_with(RMI_COLLECTOR) || is_one_of(lower_property, NO_LOOKUPS)) return false;
  return std::ranges::any_of(REFUSED_FAMILIES, [&](auto family) { return lower_property.starts_with(family); });
}

bool is_code_property(std::string_view lower_name) {
  return std::ranges::any_of(CODE_PROPERTY_PARTS, [&](auto part) { return contains(lower_name, part); });
}

bool names_a_place_property(std::string_view lower_name) {
  const auto last = lower_name.substr(lower_name.rfind('.') + 1);
  return std::ranges::any_of(PLACE_PROPERTY_ENDS, [&](auto end) { return last.ends_with(end); });
}

// No separator of folders, no home folder, no "." or "..": the value cannot lead anywhere on disk.
bool is_plain_value(std::string_view value) {
  if (value == "." || value == "..") return false;
  return value.empty() || is_word(value, 1, value.size(), PROPERTY_VALUE_PUNCTUATION);
}

// "Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+3": the zone database's names hold no dots.
bool is_region_and_city(std::string_view value) {
  const auto parts = split(value, '/');
  return parts.size() > 1 && std::ranges::all_of(parts, [](auto part) {
           return !part.empty() && is_ascii_letter(part.front()) &&
                  is_word(part, 1, part.size(), TIME_ZONE_PUNCTUATION);
         });
}

// A host name, alone: guides mark their flags with the address of their page, which no reader outside the refused
// families fetches.
bool is_web_address(std::string_view value) {
  for (const std::string_view scheme : WEB_SCHEMES) {
    const auto host = strip_prefix(value, scheme);
    if (!host) continue;
    const auto labels = split(trim_end_of(*host, "/"), '.');
    return std::ranges::all_of(labels, [](auto label) { return is_word(label, 1, 63, "-"); });
  }
  return false;
}

// "GMT+08:00": Java's own form of a zone by its offset.
bool is_offset_zone(std::string_view value) {
  const auto offset = strip_prefix(value, "GMT");
  if (!offset || offset->empty() || (offset->front() != '+' && offset->front() != '-')) return false;
  const auto parts = split(offset->substr(1), ':');
  return parts.size() == 2 && is_digits(parts[0]) && parts[0].size() <= 2 && is_digits(parts[1]) &&
         parts[1].size() == 2;
}

bool is_accepted_value(std::string_view lower_name, std::string_view value) {
  if (is_plain_value(value) || is_web_address(value)) return true;
  return lower_name == "user.timezone" && (is_region_and_city(value) || is_offset_zone(value));
}

}  // namespace

bool is_accepted_property(std::string_view property) {
  if (is_in_refused_family(ascii_lower(property))) return false;
  const auto pair = split_once(property, "=");
  const auto name = ascii_lower(pair ? pair->first : property);
  if (is_code_property(name) || names_a_place_property(name)) return false;
  return !pair || is_accepted_value(name, pair->second);
}

}  // namespace orvel
