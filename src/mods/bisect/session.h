// The stored state of the mod diagnostic, which finds a crashing mod by halving the suspects. There is at most one,
// for one profile, and all of it is in `mod-bisect.json`, so it survives a restart.
#pragma once

#include "mods/mod_list.h"

namespace orvel {

// Mods are known by their base names.
struct BisectSession {
  // The profile.
  std::string version;
  // The mods that were on at the start. No other mod is ever switched.
  BaseNames original;
  // Still suspected, sorted.
  std::vector<std::string> candidates;
  // On for the current test; empty once the search has ended.
  BaseNames testing;
  // On in the last test that crashed; every later test is a part of it. Empty while none has crashed.
  BaseNames crashed_with;
  // Tests set up so far, and how many were expected.
  uint64_t step = 0;
  uint64_t total = 0;
  std::optional<std::string> culprit;
  bool failed = false;

  bool has_ended() const { return culprit || failed; }
  bool is_testing(std::string_view profile) const { return version == profile && !has_ended(); }

  void fields(auto& field) {
    field("version", version);
    field("original", original);
    field("candidates", candidates);
    field("testing", testing);
    field("step", step);
    field("total", total);
    field("culprit", culprit);
    field("failed", failed);
    field("crashed_with", crashed_with, Field::defaulted);
  }
};

Path bisect_session_path(const AppHandle& app);
// A file that cannot be read fails with a sentence that names it.
std::optional<BisectSession> read_bisect_session(const AppHandle& app);
// Sets the file aside when it cannot be read, so that a damaged session traps nobody; its mods stay as they are.
void end_damaged_bisect_session(const AppHandle& app);
void write_bisect_session(const AppHandle& app, const std::optional<BisectSession>& session);

// Fails with `sentence` while the profile's mods are being tested. For commands that would add to them.
void refuse_while_bisecting(const AppHandle& app, std::string_view profile, std::string_view sentence);

// Keeps a profile under test from being launched with other mods than those of the test.
void check_bisect_unchanged(const AppHandle& app, std::string_view profile);

}  // namespace orvel
