// What the player is doing, as the pages, the launch and the running games report it. Discord shows it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/json_record.h"

namespace orvel {

inline constexpr std::string_view MENU_SCREEN = "menu";
inline constexpr std::string_view MULTIPLAYER_SCREEN = "multiplayer";
inline constexpr std::string_view SINGLEPLAYER_SCREEN = "singleplayer";

// The payload of the in-game client's presence line.
struct Report {
  std::string screen;
  std::optional<std::string> server;
  std::optional<std::string> mode;
  std::optional<bool> afk;
  // The number of people in the player's voice call.
  std::optional<uint32_t> call;
  std::optional<uint32_t> party;
  std::optional<uint32_t> party_max;
  // Whatever the client knows of the match; null when it knows nothing.
  Json game;

  void fields(auto& field) {
    field("screen", screen);
    field("server", server);
    field("mode", mode);
    field("afk", afk);
    field("call", call);
    field("party", party);
    field("partyMax", party_max);
    field("game", game, Field::defaulted);
  }
};

struct TrackedGame {
  std::string version;
  Report report;
  // When the player came to this screen, server and mode. Like all times here, in seconds since 1970.
  uint64_t started = 0;
};

struct PresencePlayer {
  // 32 lower-case hex digits.
  std::string uuid;
  std::string name;
};

struct PresenceModel {
  std::string page;
  // The Discord application. Without one, presence is off.
  std::optional<std::string> app_id;
  // Of the game launched last.
  std::optional<PresencePlayer> player;
  uint64_t launcher_since = 0;
  // By process id.
  std::map<uint32_t, TrackedGame> games;
};

class Presence {
 public:
  explicit Presence(const Clock& clock) : clock_(clock) {}

  PresenceModel snapshot() const;

  // Runs `change(model, now)` under the lock.
  void update(auto change) {
    const std::scoped_lock lock(mutex_);
    change(model_, unix_seconds());
  }

 private:
  uint64_t unix_seconds() const;

  const Clock& clock_;
  mutable std::mutex mutex_;
  PresenceModel model_;
};

// From the launch, a game's output and its exit. None fails: what is unusable changes nothing.
void presence_set_player(Presence& presence, std::string_view uuid, std::string_view name);
void presence_track_game(Presence& presence, uint32_t pid, const std::string& version,
                         const std::optional<std::string>& server);
void presence_apply_report(Presence& presence, uint32_t pid, Report report);
// The same for what follows a line's presence tag.
void presence_apply_payload(Presence& presence, uint32_t pid, std::string_view payload);
void presence_game_exited(Presence& presence, uint32_t pid);

// From the pages.
void presence_page(Presence& presence, std::string_view page);
void presence_configure(Presence& presence, const std::optional<std::string>& app_id);

// The first `limit` characters that are no control characters.
std::string clean_presence_text(std::string_view text, size_t limit);

}  // namespace orvel
