/*
 * Parses an address by splitting off the port, checking the host label by label and lowering its
 * case. Port 0 also stands for a refused port, so one test covers both.
 */
#include "servers/server_address.h"

#include "base/text.h"

namespace orvel {
namespace {

constexpr size_t MAX_HOST_BYTES = 100;
constexpr size_t MAX_LABEL_BYTES = 63;

bool is_label(std::string_view label) {
  return is_word(label, 1, MAX_LABEL_BYTES, "-") && !label.starts_with('-') && !label.ends_with('-');
}

bool is_host(std::string_view host) {
  // One trailing dot is dropped, as it would leave an empty label; the length limit still counts
  // it.
  const auto labels = split(strip_suffix(host, ".").value_or(host), '.');
  return host.size() <= MAX_HOST_BYTES && std::ranges::all_of(labels, is_label);
}

// ASCII digits alone, no sign, from 1 to 65535; 0 means refused.
uint16_t parse_port(std::string_view text) {
  if (text.empty() || !is_digits(text)) return 0;
  return parse_number<uint16_t>(text).value_or(0);
}

}  // namespace

std::string ServerAddress::text() const {
  return host + ":" + std::to_string(port);
}

std::optional<ServerAddress> parse_server_address(std::string_view text) {
  auto port = DEFAULT_SERVER_PORT;
  // "host:" is refused instead of getting the default port, and so is text with two colons, which
  // neither a port nor a label may contain.
  if (const auto parts = split_once(text, ":")) {
    text = parts->first;
    port = parse_port(parts->second);
  }
  if (port == 0 || !is_host(text)) return std::nullopt;
  return ServerAddress{ascii_lower(text), port};
}

}  // namespace orvel
