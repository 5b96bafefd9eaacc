/*
 * Turns a copy of the presence model into the JSON for Discord, or into null when nothing is to be
 * shown. The newest game decides whether the game or the launcher fills an Activity, whose fields
 * are then cleaned, limited and put into Discord's shape. In streamer mode the player, server,
 * match, group and launcher page are left out while the Activity is filled, so the last step needs
 * no knowledge of that mode.
 */
#include "social/activity.h"

#include "base/encoding.h"
#include "base/text.h"
#include "base/unicode.h"
#include "config/identity.h"
#include "config/services.h"
#include "social/server_names.h"

namespace orvel {
namespace {

constexpr Duration IDLE_LIMIT = 300s;
// Discord's own limits.
constexpr size_t MIN_LINE_CHARS = 2;
constexpr size_t MAX_LINE_CHARS = 128;
constexpr size_t MAX_BUTTONS = 2;

constexpr size_t MAX_GAME_TEXT_CHARS = 40;
constexpr size_t MAX_MODE_CHARS = 35;
constexpr uint32_t MAX_GROUP_SIZE = 99;
constexpr uint32_t DEFAULT_PARTY_MAX = 8;
constexpr uint64_t MAX_TEAM_SIZE = 100;

struct Image {
  std::string source;
  std::string text;
};

struct Button {
  std::string label;
  std::string url;

  void fields(auto& field) {
    field("label", label);
    field("url", url);
  }
};

// The size is at least 1 and not above the capacity, for a team as for a party.
struct PartySize {
  uint64_t size;
  uint64_t capacity;
};

Image logo() {
  return {std::string(config::DISCORD_LOGO_KEY), fmt::format("{} {}", config::PRODUCT_NAME, config::VERSION)};
}

struct Activity {
  std::string details;
  std::string state;
  uint64_t start = 0;
  Image large = logo();
  std::optional<Image> small;
  std::vector<Button> buttons;
  std::optional<PartySize> party;
};

std::string link(std::string_view base, std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}/{}", base, folder, percent_encode(name, "*-._"));
}

Image head_of(const PresencePlayer& player) {
  return {link(config::PLAYER_HEAD_BASE, "avatar", player.uuid) + "/64", player.name};
}

// Empty when the game does not say.
std::string game_text_field(const Report& report, std::string_view key) {
  return clean_presence_text(text_at(report.game, key).value_or(""), MAX_GAME_TEXT_CHARS);
}

// Such as "Bed Wars Doubles"; may be empty.
std::string mode_label(const Report& report) {
  // The variant is used only together with a game name. Without one, the report's plain mode
  // stands in, under its own shorter limit.
  const auto game = game_text_field(report, "game");
  if (game.empty()) return clean_presence_text(report.mode.value_or(""), MAX_MODE_CHARS);
  const auto variant = game_text_field(report, "variant");
  return variant.empty() ? game : game + " " + variant;
}

// Such as "In game · Map: Lighthouse"; may be empty.
std::string match_text(const Report& report) {
  std::vector<std::string> parts;
  if (auto state = game_text_field(report, "state"); !state.empty()) parts.push_back(std::move(state));
  if (const auto map = game_text_field(report, "map"); !map.empty()) parts.push_back("Map: " + map);
  return join(parts, " · ");
}

// One person is the player alone, so a group starts at 2. A missing count or one above 99 is no
// group.
bool is_group(std::optional<uint32_t> people) {
  return people && *people > 1 && *people <= MAX_GROUP_SIZE;
}

std::optional<PartySize> team_size(const Report& report) {
  const auto size = unsigned_at(report.game, "team").value_or(0);
  const auto capacity = unsigned_at(report.game, "teamMax").value_or(0);
  // Team sizes are shown only when both numbers are present and from 1 to 100. A team of 5 with a
  // stated maximum of 4 becomes 5 of 5, while 3 of 101 is dropped.
  if (std::min(size, capacity) == 0 || std::max(size, capacity) > MAX_TEAM_SIZE) return std::nullopt;
  return PartySize{size, std::max(size, capacity)};
}

void show_public_server(Activity& activity, const TrackedGame& game, const std::string& address) {
  const auto host = server_host_key(address);
  activity.buttons.push_back({"Join on Orvel", link(config::WEBSITE_BASE, "play", address)});
  activity.large = {link(config::SERVER_ICON_BASE, "v2/icon", host),
                    fmt::format("{} · Minecraft {}", host, game.version)};
  // The server's icon has taken the large place, so the logo moves to the small one unless the
  // player's head is already there.
  if (!activity.small) activity.small = logo();
  const auto label = mode_label(game.report);
  const auto name = server_display_name(address);
  activity.details = label.empty() ? "Playing on " + name : label + " on " + name;
}

// The address gets into the texts and links only when the player is not in streamer mode and
// public_server_address has an answer for it. A screen that is neither singleplayer nor
// multiplayer reads as the main menu.
void show_place(Activity& activity, const TrackedGame& game, bool streamer) {
  if (game.report.screen == SINGLEPLAYER_SCREEN) {
    activity.details = "Playing singleplayer";
  } else if (game.report.screen != MULTIPLAYER_SCREEN) {
    activity.details = "In the main menu";
  } else if (streamer) {
    activity.details = "Playing multiplayer";
  } else if (const auto address = public_server_address(game.report.server.value_or(""))) {
    show_public_server(activity, game, *address);
  } else {
    activity.details = "Playing on a private server";
  }
}

// The match, or else the people whom the player is with.
void show_company(Activity& activity, const Report& report) {
  if (auto match = match_text(report); !match.empty()) {
    activity.state = std::move(match);
  } else if (is_group(report.call)) {
    activity.state = fmt::format("In a voice call ({} people)", *report.call);
  } else if (is_group(report.party)) {
    activity.state = "In a party";
    // A group has at most 99 people, which keeps the lower bound of the clamp from passing the
    // upper one. A party of 3 without a maximum shows 3 of 8, a party of 12 shows 12 of 12, and a
    // maximum of 500 becomes 99.
    const auto capacity = std::clamp(report.party_max.value_or(DEFAULT_PARTY_MAX), *report.party, MAX_GROUP_SIZE);
    // Replaces the team size that show_game may have set. With a match or a call in the state
    // line, the team size stays.
    activity.party = {*report.party, capacity};
  }
}

void show_game(Activity& activity, const TrackedGame& game, bool streamer) {
  show_place(activity, game, streamer);
  activity.start = game.started;
  // The fallback line, kept when the player is not idle and there is no match, call or party to
  // tell of, or when streamer mode hides them.
  activity.state = "Minecraft " + game.version;
  if (!streamer) activity.party = team_size(game.report);
  if (game.report.afk == true) {
    activity.state = "Idle";
  } else if (!streamer) {
    show_company(activity, game.report);
  }
}

void show_launcher(Activity& activity, const PresenceModel& model, bool streamer) {
  activity.details = "In the launcher";
  activity.state = streamer ? "" : model.page;
  activity.start = model.launcher_since;
}

// Among equals, the one with the higher process id. Null without any.
const TrackedGame* newest_game(const PresenceModel& model) {
  const TrackedGame* newest = nullptr;
  for (const auto& [pid, game] : model.games) {
    // The map runs in ascending order of process id, so accepting an equal start lets the higher
    // id win. The pointer leads into the model and lasts no longer than that entry.
    if (!newest || game.started >= newest->started) newest = &game;
  }
  return newest;
}

Json in_discord_shape(const Activity& activity) {
  Json shape{{"details", clean_presence_text(activity.details, MAX_LINE_CHARS)},
             {"timestamps", {{"start", activity.start}}},
             {"assets", {{"large_image", activity.large.source}, {"large_text", activity.large.text}}},
             {"buttons", as_json(activity.buttons)},
             {"instance", false}};
  // A state that is too short is left out altogether, as is the empty one of the launcher in
  // streamer mode.
  if (char_count(activity.state) >= MIN_LINE_CHARS) {
    shape["state"] = clean_presence_text(activity.state, MAX_LINE_CHARS);
  }
  if (activity.small) {
    shape["assets"]["small_image"] = activity.small->source;
    shape["assets"]["small_text"] = activity.small->text;
  }
  if (activity.party) shape["party"]["size"] = {activity.party->size, activity.party->capacity};
  return shape;
}

}  // namespace

Json build_presence_activity(const PresenceModel& model, const Settings& settings, Duration idle) {
  const auto* const game = newest_game(model);
  // Idle time hides the launcher only, from 300 seconds on. With a game running, the report's own
  // idle flag changes the state line instead.
  const bool is_away = !game && idle >= IDLE_LIMIT && bool_at(settings, "discordHideIdle") != false;
  // Missing settings count as presence on, hiding when idle on, and streamer mode off, which is
  // why these comparisons name the value that departs from the default.
  if (bool_at(settings, "discordPresence") == false || is_away) return nullptr;
  const bool streamer = bool_at(settings, "streamerMode") == true;
  const auto player = streamer ? std::nullopt : model.player;

  Activity activity;
  // Must come before show_game, which puts the logo in the small place if it finds it empty.
  if (player) activity.small = head_of(*player);
  if (game) {
    show_game(activity, *game, streamer);
  } else {
    show_launcher(activity, model, streamer);
  }
  // Discord takes two buttons, and the order sets who gets them. On a public server with a known
  // player they are the join and profile links; in the launcher the download link follows the
  // profile; in streamer mode the download link stands alone.
  if (player) activity.buttons.push_back({"View profile", link(config::WEBSITE_BASE, "player", player->name)});
  if (activity.buttons.size() < MAX_BUTTONS) {
    activity.buttons.push_back({"Download Orvel", fmt::format("{}/download", config::WEBSITE_BASE)});
  }
  return in_discord_shape(activity);
}

}  // namespace orvel
