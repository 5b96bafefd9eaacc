/*
 * Turns server addresses into a link form, a host key for comparison and a display name. All three
 * rest on `server_host_key`, so `Play.Example.org.` and `play.example.org` come out alike.
 */
#include "social/server_names.h"

#include "base/text.h"
#include "config/known_servers.h"
#include "servers/server_address.h"

namespace orvel {
namespace {

constexpr std::array PRIVATE_SUFFIXES{".local", ".localhost", ".lan",  ".internal",
                                      ".home",  ".arpa",      ".test", ".invalid"};

bool is_public_host(std::string_view host) {
  if (!contains(host, ".") || is_digits(replace_all(host, ".", ""))) return false;
  return std::ranges::none_of(PRIVATE_SUFFIXES, [&](const char* suffix) { return host.ends_with(suffix); });
}

}  // namespace

std::optional<std::string> public_server_address(std::string_view address) {
  auto server = parse_server_address(address);
  if (!server) return std::nullopt;
  server->host = server_host_key(server->host);
  if (!is_public_host(server->host)) return std::nullopt;
  return server->port == DEFAULT_SERVER_PORT ? server->host : server->text();
}

std::string server_host_key(std::string_view address) {
  // Without a colon `find` gives `npos`, and `substr` takes the whole text. The port goes first,
  // so that the trailing dot of `Example.org.:25565` can be trimmed.
  return ascii_lower(trim_end_of(address.substr(0, address.find(':')), "."));
}

std::string server_display_name(std::string_view address) {
  const auto key = server_host_key(address);
  for (const auto& [domain, name] : config::KNOWN_SERVERS) {
    // The dot in front lets `play.example.org` match `example.org`, but not `myexample.org`.
    if (key == domain || key.ends_with("." + std::string(domain))) return std::string(name);
  }
  const auto labels = split(key, '.');
  // The label before the last one names the server: `play.example.org` gives `example`. A single
  // label stands for itself.
  const auto label = labels.size() > 1 ? labels[labels.size() - 2] : std::string_view(key);
  return label.empty() ? key : ascii_upper(label.substr(0, 1)).append(label.substr(1));
}

}  // namespace orvel
