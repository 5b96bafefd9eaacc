#include "accounts/api_address.h"

#include "base/text.h"
#include "config/services.h"
#include "io/files.h"
#include "settings/settings.h"

namespace orvel {
namespace {

constexpr std::string_view API_PREFIX = "/api/v1/";
constexpr std::string_view AUTH_PREFIX = "/api/v1/auth/";
constexpr std::array<std::string_view, 5> NATIVE_AUTH_TAILS = {"guest", "minecraft", "guest/login", "guest/password",
                                                               "guest/transfer"};

std::string read_api_base(const Path& path) {
  const auto text = with_context(fmt::format("Could not read Electron settings at {}", path),
                                 [&] { return read_file_if_exists(path); });
  const auto settings =
      with_context("Could not parse Electron settings", [&] { return parse_json(text.value_or("{}")); });
  if (!settings.contains("apiBase")) return std::string(config::DEFAULT_API_BASE);
  auto base = text_at(settings, "apiBase").value_or("");
  if (base.empty()) throw Error("Electron's apiBase setting is not a non-empty string.");
  return base;
}

Url joined(std::string_view base, std::string_view path) {
  return with_context("Invalid Orvel API URL",
                      [&] { return Url::parse(fmt::format("{}{}", trim_end_of(base, "/"), path)); });
}

Url check_api_url(Url url) {
  if (!url.user_info.empty()) throw Error("Orvel API URLs must not contain embedded credentials.");
  if (url.scheme == "https" || (url.scheme == "http" && url.is_local())) return url;
  throw Error("Orvel API requests require HTTPS (HTTP is allowed only on localhost).");
}

std::string_view first_resource(std::string_view path) {
  while (const auto rest = strip_prefix(path, API_PREFIX))
    path = *rest;
  return path.substr(0, path.find('/'));
}

// Judges the text as it stands, without decoding it. Servers read a ";" in a path as the start of parameters that
// they drop, so "/api/v1/auth/guest;x" would reach a sign-in path.
bool is_api_v1_path(std::string_view path) {
  if (!path.starts_with(API_PREFIX) || path.find_first_of("#\\") != path.npos) return false;
  if (contains(path, "://") || contains(ascii_lower(path), "%2e")) return false;
  const auto before_query = path.substr(0, path.find('?'));
  if (contains(before_query, ";")) return false;
  return std::ranges::none_of(split(before_query, '/'),
                              [](std::string_view segment) { return segment == "." || segment == ".."; });
}

}  // namespace

std::string api_base(const AppHandle& app) {
  auto own = text_at(settings_get(app), "apiBase").value_or("");
  return own.empty() ? read_api_base(previous_settings_path(app)) : own;
}

void require_api_v1_path(std::string_view path) {
  if (!is_api_v1_path(path)) throw Error("Only Orvel API v1 paths are allowed.");
}

bool is_proxy_path_allowed(std::string_view path) {
  const auto folded = ascii_lower(trim_end_of(path, "/"));
  if (contains(folded, "//") || contains(first_resource(folded), "%")) return false;
  const auto tail = strip_prefix(folded, AUTH_PREFIX);
  return !tail || !(contains(*tail, "%") || is_one_of(*tail, NATIVE_AUTH_TAILS));
}

Url orvel_api_url(std::string_view base, std::string_view path) {
  require_api_v1_path(path);
  auto url = joined(base, path);
  if (!url.path.starts_with(API_PREFIX)) throw Error("Orvel API paths must remain under /api/v1/.");
  return check_api_url(std::move(url));
}

Url orvel_auth_url(std::string_view base, std::string_view tail) {
  return check_api_url(joined(base, fmt::format("{}{}", AUTH_PREFIX, tail)));
}

}  // namespace orvel
