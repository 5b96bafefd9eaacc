/*
 * Checks the files through which the radio's state and levels reach a running game, and the
 * commands that come back from it. The last accepted state lives in memory and is written out
 * again at a launch, so the first test deletes the folder in between. Commands are observed as
 * events to the pages.
 */
#include "media/game_media.h"

#include <locale>

#include "base/scope_exit.h"
#include "media/game_radio.h"
#include "support/test_app.h"

namespace orvel {
namespace {

class GameRadio : public AppTest {
 protected:
  std::string stored(std::string_view name) { return read_file(game_media_dir(app) / name); }

  MediaState media;
};

struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  // Under this locale a plain number would come out as 1.700.000.000.123 and a level as 0,512.
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(GameRadio, ALaunchGetsTheLastAcceptedState) {
  write_radio_state_file(media, game_media_dir(app));
  EXPECT_EQ(stored(RADIO_STATE_FILE), "null");

  // The wrapping {"a":""} takes 8 characters, so the text is exactly as long as asked: 262,144 is
  // accepted and one more is refused.
  const auto state_of_size = [](size_t size) { return Json{{"a", std::string(size - 8, 'x')}}; };
  radio_game_state(app, media, state_of_size(262'144));
  radio_game_state(app, media, {{"volume", 60}, {"mix", 0.5}});
  EXPECT_FAILS(radio_game_state(app, media, state_of_size(262'145)), "The radio state exceeds 256 KB.");
  EXPECT_FAILS(radio_game_state(app, media, Json::array()), "Invalid radio state.");

  // With the folder gone, the state can come only from memory, and the two refused calls must not
  // have changed it.
  remove_tree(game_media_dir(app));
  write_radio_state_file(media, game_media_dir(app));
  EXPECT_EQ(stored(RADIO_STATE_FILE), R"({"mix":0.5,"volume":60})");
}

TEST_F(GameRadio, LevelsAreClampedAndIgnoreTheLocale) {
  const auto usual = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // The locale belongs to the whole process, so it has to be put back for the tests that follow.
  const ScopeExit restore([&] { std::locale::global(usual); });
  clock.set_unix_ms(1'700'000'000'123);

  // Levels are held between 0 and 1, and negative zero must lose its sign: "-0.000" would be
  // wrong.
  radio_game_bands(app, {-0.5, -0.0, 0.5124, 7});
  EXPECT_EQ(stored(RADIO_BANDS_FILE), "1700000000123 0.000 0.000 0.512 1.000");
  radio_game_bands(app, {});
  EXPECT_EQ(stored(RADIO_BANDS_FILE), "1700000000123");
  radio_game_bands(app, std::vector(100, 0.5));
  // A space precedes each level, so 64 spaces mean that 100 levels were cut to 64.
  EXPECT_EQ(std::ranges::count(stored(RADIO_BANDS_FILE), ' '), 64);
}

TEST_F(GameRadio, OnlyKnownCommandsReachThePages) {
  // Names match by case, and pickFiles is not forwarded even though it is well formed. Spaces
  // around the object do no harm, and its other fields pass through.
  for (const auto* line : {R"({"cmd":"Play"})", R"({"cmd":"pickFiles"})", R"({"cmd":5})", R"(["play"])", "play",
                           R"( {"cmd":"queuePlay","index":3} )"}) {
    forward_radio_game_command(app, line);
  }
  EXPECT_THAT(events("radio:game-command"), testing::ElementsAre(Json{{"cmd", "queuePlay"}, {"index", 3}}));
}

}  // namespace
}  // namespace orvel
