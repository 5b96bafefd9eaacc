// The mod diagnostic as the player drives it: start, play, say whether the game crashed, and so on until stopping.
#pragma once

#include "mods/bisect/session.h"
#include "profiles/running_games.h"

namespace orvel {

// Mods appear by their display names.
struct BisectStatus {
  std::string version;
  uint64_t step = 0;
  uint64_t total = 0;
  // How many mods are still suspected.
  uint64_t left = 0;
  std::vector<std::string> testing;
  std::optional<std::string> culprit;
  bool failed = false;
  // The mods that were on in the last test that crashed; empty while none has.
  std::vector<std::string> crashed;
  // Whether a crash in this test ends the search, so that no further test follows.
  bool crash_ends_search = false;

  void fields(auto& field) {
    field("version", version);
    field("step", step);
    field("total", total);
    field("left", left);
    field("testing", testing);
    field("culprit", culprit);
    field("failed", failed);
    field("crashed", crashed);
    field("crashEndsSearch", crash_ends_search);
  }
};

std::optional<BisectStatus> bisect_status(const AppHandle& app);

BisectStatus bisect_start(const AppHandle& app, RunningGames& games, const std::string& profile);
std::optional<BisectStatus> bisect_answer(const AppHandle& app, RunningGames& games, bool crashed);
// Restores the mods that were on at the start; with `disable`, all but the culprit.
void bisect_stop(const AppHandle& app, RunningGames& games, bool disable);

}  // namespace orvel
