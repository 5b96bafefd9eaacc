/*
 * Turns link text into one of three typed links and keeps the latest one until it is taken.
 * Parsing splits off the scheme, then the kind, and checks the value by the rule of its kind.
 * Offering stores the link before it emits an event with no link in it, so the receiver has to
 * fetch the link with take().
 */
#include "shell/deep_links.h"

#include "base/text.h"
#include "base/unicode.h"
#include "profiles/version_id.h"
#include "servers/server_address.h"

namespace orvel {
namespace {

constexpr size_t MAX_PROFILE_ID_BYTES = 80;

std::optional<DeepLink> join_link(std::string_view server) {
  const auto address = parse_server_address(server);
  if (!address) return std::nullopt;
  // Text without a colon yields the host alone; with one, it yields the parsed address's own text.
  return JoinLink{.server = contains(server, ":") ? address->text() : address->host};
}

std::optional<DeepLink> link_of_kind(std::string_view kind, std::string_view value) {
  if (kind == "join") return join_link(value);
  if (kind == "play" && is_valid_version_id(value)) return PlayLink{std::string(value)};
  if (kind == "profile" && is_launch_profile_id(value)) return ProfileLink{std::string(value)};
  return std::nullopt;
}

}  // namespace

bool is_launch_profile_id(std::string_view id) {
  return is_word(id, 1, MAX_PROFILE_ID_BYTES, "_-");
}

std::optional<DeepLink> parse_deep_link(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  const auto scheme_and_rest = split_once(trim(text), "://");
  if (!scheme_and_rest || !is_one_of(ascii_lower(scheme_and_rest->first), LINK_SCHEMES)) return std::nullopt;
  const auto kind_and_value = split_once(scheme_and_rest->second, "/");
  if (!kind_and_value) return std::nullopt;
  const auto [kind, value] = *kind_and_value;
  return link_of_kind(ascii_lower(kind), strip_suffix(value, "/").value_or(value));
}

void PendingLink::store(DeepLink link) {
  const std::scoped_lock lock(mutex_);
  link_ = std::move(link);
}

std::optional<DeepLink> PendingLink::take() {
  const std::scoped_lock lock(mutex_);
  // Reads and empties the slot under one lock, so two takers cannot get the same link.
  return std::exchange(link_, std::nullopt);
}

void offer_deep_link(AppHandle& app, PendingLink& pending, DeepLink link) {
  pending.store(std::move(link));
  app.emit("orvel-deep-link", Json());
}

}  // namespace orvel
