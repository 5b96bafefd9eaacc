// The surroundings of a native test: private folders, a scripted desktop, a movable clock and a record of events.
#pragma once

#include <gmock/gmock.h>

#include "bridge/app_handle.h"
#include "doubles/scripted_desktop.h"
#include "doubles/test_clock.h"
#include "io/files.h"
#include "io/staging.h"

namespace orvel {

// The sentence that `step` fails with; empty when it works.
std::string failure_of(const std::function<void()>& step);
#define EXPECT_FAILS(statement, sentence_or_matcher) \
  EXPECT_THAT(::orvel::failure_of([&] { (void)(statement); }), sentence_or_matcher)

// Writes a fixture, with its missing parent folders.
void put_file(const Path& path, std::string_view content = "");

// The copies of a damaged `file` that were set aside beside it, by name.
std::vector<Path> damaged_copies(const Path& file);

class TempDir : public StagingDir {
 public:
  TempDir();

  Path operator/(const Path& child) const { return path() / child; }
};

// Collects JSON lines from any thread.
class Recorder {
 public:
  void add(Json line);
  // The lines whose `key` has that value.
  std::vector<Json> where(std::string_view key, const Json& value) const;
  // Waits until there are `count` such lines.
  std::vector<Json> wait_for(std::string_view key, const Json& value, size_t count = 1) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::vector<Json> lines_;
};

// Tasks that a test leaves running are stopped, and waited for, before the members of a derived fixture go.
class AppTest : public testing::Test {
 protected:
  explicit AppTest(TestClock::Mode clock_mode = TestClock::Mode::frozen);
  void TearDown() override;

  // The payloads of an event, so far.
  std::vector<Json> events(std::string_view name) const;

  TempDir home;
  // What went to the pages and what was asked of the desktop, in the shapes that orvel-drive prints.
  Recorder output;
  TestClock clock;
  ScriptedDesktop desktop;
  AppHandle app;
};

}  // namespace orvel
