/*
 * Checks what a Discord activity says for a given launcher state. Calls such as
 * presence_track_game and presence_apply_payload change a Presence, and build_presence_activity
 * turns its snapshot, the settings and the idle time into JSON, or null when nothing may be shown.
 * No socket or loop is involved. The clock moves only when a case moves it, so start times are
 * exact. The last case covers public_server_address, which decides whether an address may be
 * shown.
 */
#include "social/presence.h"

#include "social/activity.h"
#include "social/server_names.h"
#include "support/test_app.h"

namespace orvel {
namespace {

constexpr uint32_t PID = 40;
const Json STREAMER{{"streamerMode", true}};

class PresenceTest : public testing::Test {
 protected:
  // A million milliseconds is 1000 seconds, the unit of the start times expected below.
  PresenceTest() { clock.set_unix_ms(1'000'000); }

  Json shown(const Settings& settings = Json::object(), Duration idle = 0s) const {
    return build_presence_activity(presence.snapshot(), settings, idle);
  }
  Json shown_for(std::string_view payload, const Settings& settings = Json::object()) {
    // The game has to be tracked first, because a report for an unknown process is ignored.
    presence_track_game(presence, PID, "1.8.9", std::nullopt);
    presence_apply_payload(presence, PID, payload);
    return shown(settings);
  }
  Json start() const { return shown()["timestamps"]["start"]; }

  TestClock clock;
  Presence presence{clock};
};

TEST_F(PresenceTest, ShowsAPublicServerWithThePlayer) {
  presence_set_player(presence, "0123ABCD-0000-0000-0000-00000000FFFF", "Robin");
  // This name is invalid, so the call must leave the player set above in place.
  presence_set_player(presence, std::string(32, 'a'), "not-a-name");
  // The host is lowercased and loses its final dot; port 25566 appears only in the join link. A
  // team of 3 with room for 2 becomes [3,3], the line break in the map name vanishes, and game
  // details take precedence over mode.
  const auto activity = shown_for(R"({"screen":"multiplayer","server":"MC.Hypixel.net.:25566","mode":"unused",
      "game":{"game":"Bed Wars","variant":"Doubles","state":"In game","map":"Light\nhouse","team":3,"teamMax":2}})");
  EXPECT_EQ(activity, parse_json(R"({
      "details":"Bed Wars Doubles on Hypixel", "state":"In game · Map: Lighthouse",
      "timestamps":{"start":1000}, "party":{"size":[3,3]}, "instance":false,
      "assets":{"large_image":"https://api.mcstatus.io/v2/icon/mc.hypixel.net",
                "large_text":"mc.hypixel.net · Minecraft 1.8.9",
                "small_image":"https://mc-heads.net/avatar/0123abcd00000000000000000000ffff/64", "small_text":"Robin"},
      "buttons":[{"label":"Join on Orvel","url":"https://orvel.example/play/mc.hypixel.net%3A25566"},
                 {"label":"View profile","url":"https://orvel.example/player/Robin"}]})"));
}

TEST_F(PresenceTest, WordsEachReport) {
  // Screen names are case-sensitive, and a party of -1 voids the screen sent with it. Idle
  // outranks a party, and a party outranks a call. A party of 4 without a maximum gets 8, a
  // maximum of 200 is cut to 99, and one of 2 is raised to the party's 4. The array is the same
  // report by position. nothypixel.net must not pass for Hypixel just because its name ends alike.
  const struct {
    const char *payload, *details, *state, *party;
  } cases[] = {
      {R"({"screen":"Singleplayer"})", "In the main menu", "Minecraft 1.8.9", "null"},
      {R"({"screen":"singleplayer","party":-1})", "In the main menu", "Minecraft 1.8.9", "null"},
      {R"({"screen":"singleplayer","afk":true,"party":4})", "Playing singleplayer", "Idle", "null"},
      {R"({"screen":"multiplayer","party":4})", "Playing on a private server", "In a party", "[4,8]"},
      {R"({"screen":"menu","party":50,"partyMax":200,"call":1})", "In the main menu", "In a party", "[50,99]"},
      {R"({"screen":"menu","party":4,"call":3})", "In the main menu", "In a voice call (3 people)", "null"},
      {R"({"screen":"menu","party":100,"game":{"team":1,"teamMax":101}})", "In the main menu", "Minecraft 1.8.9",
       "null"},
      {R"(["multiplayer","a.pine.org","Duels",null,null,4,2,null])", "Duels on Pine", "In a party", "[4,4]"},
      {R"({"screen":"multiplayer","server":"nothypixel.net"})", "Playing on Nothypixel", "Minecraft 1.8.9", "null"},
  };
  for (const auto& [payload, details, state, party] : cases) {
    auto activity = shown_for(payload);
    EXPECT_EQ(activity["details"], details) << payload;
    EXPECT_EQ(activity["state"], state) << payload;
    EXPECT_EQ(activity["party"]["size"].dump(), party) << payload;
  }
}

TEST_F(PresenceTest, StreamerModeGivesNothingAway) {
  presence_set_player(presence, std::string(32, 'a'), "Robin");
  presence_page(presence, "Friends");
  EXPECT_FALSE(shown(STREAMER).contains("state"));
  const auto activity = shown_for(
      R"({"screen":"multiplayer","server":"pvp.land","party":3,"game":{"map":"Cove","team":2,"teamMax":4}})", STREAMER);
  EXPECT_EQ(activity["details"], "Playing multiplayer");
  // Searching the whole JSON text also catches a leak through image addresses, buttons or hover
  // texts.
  EXPECT_THAT(activity.dump(), testing::Not(testing::ContainsRegex("Robin|aaaa|pvp|Cove|party")));
}

TEST_F(PresenceTest, HidesOnlyTheIdleLauncher) {
  // The tab is dropped and the page name cut to 100 characters.
  presence_page(presence, "\t" + std::string(150, 'x'));
  EXPECT_EQ(shown({}, 299s)["state"], std::string(100, 'x'));
  EXPECT_TRUE(shown({}, 300s).is_null());
  EXPECT_FALSE(shown({{"discordHideIdle", false}}, 300s).is_null());
  // With a game running, 300 idle seconds no longer hide the activity; only switching presence off
  // does.
  presence_track_game(presence, PID, "1.8.9", "10.0.0.2");
  EXPECT_EQ(shown({}, 300s)["details"], "Playing on a private server");
  EXPECT_TRUE(shown({{"discordPresence", false}}).is_null());
}

TEST_F(PresenceTest, TimesTheStayOfTheNewestGame) {
  presence_configure(presence, std::nullopt);
  clock.advance(10s);
  // Setting the id ten seconds later must not restart the time, which stays at 1000.
  presence_configure(presence, std::string(22, '1'));
  EXPECT_EQ(start(), 1000);
  presence_track_game(presence, PID, "1.8.9", std::nullopt);
  presence_track_game(presence, PID + 1, "1.21", std::nullopt);
  clock.advance(10s);
  // A call of one person is not enough to bring the older game forward, and the next report names
  // a process that was never tracked, so 1.21 stays in view.
  presence_apply_report(presence, PID, {.screen = "menu", .call = 1});
  presence_apply_report(presence, PID + 2, {.screen = "menu"});
  EXPECT_EQ(shown()["state"], "Minecraft 1.21");
  // A report with a mode does bring the older game forward.
  presence_apply_report(presence, PID, {.screen = "menu", .mode = "Duels"});
  EXPECT_EQ(shown()["state"], "Minecraft 1.8.9");
  presence_game_exited(presence, PID);
  // The remaining game keeps its own start, 1010. Once it exits too, the launcher's time begins at
  // that moment, 1020.
  EXPECT_EQ(start(), 1010);
  presence_game_exited(presence, PID + 1);
  EXPECT_EQ(start(), 1020);
}

TEST_F(PresenceTest, RefusesBadApplicationIds) {
  // Too short, too long, and long enough but with a letter in it.
  for (const auto& id : {std::string(), std::string(15, '1'), std::string(23, '1'), std::string(16, '1') + "a"}) {
    EXPECT_FAILS(presence_configure(presence, id), "Invalid Discord application ID.");
  }
}

TEST(ServerNames, KeepsPrivateAddressesPrivate) {
  // Single names, numeric addresses and local endings stay private, even with a port, capitals or
  // a final dot; a name with a space is no address at all.
  for (const auto* address :
       {"localhost", "nas.", "192.168.1.4:25570", "1.2", "[::1]", "pc.LAN.", "a.local", "a b.c"}) {
    EXPECT_EQ(public_server_address(address), std::nullopt) << address;
  }
  // A leading digit does not make a name numeric, and the default port is dropped.
  EXPECT_EQ(public_server_address("2B2T.org.:25565"), "2b2t.org");
}

}  // namespace
}  // namespace orvel
