// Links that ask the launcher to join a server, play a version or open a profile. Only the pages act on them.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "bridge/app_handle.h"

namespace orvel {

inline constexpr std::array LINK_SCHEMES = {"orvel", "ulmar"};

struct JoinLink {
  std::string server;
  std::optional<std::string> version;

  void fields(auto& field) {
    std::string action = "join";
    field("action", action);
    field("server", server);
    field("version", version, Field::omit_empty);
  }
};

struct PlayLink {
  std::string version;

  void fields(auto& field) {
    std::string action = "play";
    field("action", action);
    field("version", version);
  }
};

struct ProfileLink {
  std::string id;

  void fields(auto& field) {
    std::string action = "profile";
    field("action", action);
    field("id", id);
  }
};

using DeepLink = std::variant<JoinLink, PlayLink, ProfileLink>;

bool is_launch_profile_id(std::string_view id);

// Reads "orvel://join/<server>", "orvel://play/<version>" and "orvel://profile/<id>", also under the former scheme.
std::optional<DeepLink> parse_deep_link(std::string_view text);

// Holds the latest link until the pages take it.
class PendingLink {
 public:
  void store(DeepLink link);
  std::optional<DeepLink> take();

 private:
  std::mutex mutex_;
  std::optional<DeepLink> link_;
};

// Stores the link, then tells the pages that one is waiting.
void offer_deep_link(AppHandle& app, PendingLink& pending, DeepLink link);

}  // namespace orvel
