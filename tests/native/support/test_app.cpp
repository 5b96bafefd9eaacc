/*
 * Builds the world that a native test runs in and the helpers that look into it. What the app
 * sends to its pages and what the scripted desktop is asked for both end up as JSON lines in one
 * recorder, which tests then query by key and value. Recording may happen on any thread, so the
 * recorder guards its lines with a mutex and wakes waiting tests on each new line.
 */
#include "support/test_app.h"

namespace orvel {
namespace {

// Real time, not the test clock's: it bounds how long a broken test can hang.
constexpr Duration PATIENCE = 30s;

KnownFolders folders_in(const Path& home) {
  const KnownFolders folders{.home = home,
                             .roaming = home / "roaming",
                             .app_data = home / "data/app",
                             .app_cache = home / "cache/app",
                             .data_home = home / "data",
                             .config_home = home / "config",
                             .runtime = home / "run",
                             .temp = home / "tmp",
                             .desktop = home / "Desktop",
                             .downloads = home / "Downloads",
                             .music = home / "Music"};
  create_folders(folders.runtime);
  create_folders(folders.temp);
  return folders;
}

}  // namespace

// Catches `Error` alone; another kind of exception passes through and fails the test itself.
std::string failure_of(const std::function<void()>& step) {
  try {
    step();
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

void put_file(const Path& path, std::string_view content) {
  create_folders(path.parent_path());
  File::create(path).write(content);
}

std::vector<Path> damaged_copies(const Path& file) {
  std::vector<Path> copies;
  for (const auto& entry : list_folder_sorted(file.parent_path())) {
    // For `options.json` the names looked for begin with `options.damaged-`, as the stem leaves
    // out the extension.
    if (entry.name.starts_with(file.stem().string() + ".damaged-")) copies.push_back(entry.path);
  }
  return copies;
}

TempDir::TempDir() : StagingDir(std::filesystem::temp_directory_path(), "orvel-test-") {}

void Recorder::add(Json line) {
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
  added_.notify_all();
}

std::vector<Json> Recorder::where(std::string_view key, const Json& value) const {
  // A count of 0 is met at the first look, so this returns at once with whatever matches, even
  // nothing.
  return wait_for(key, value, 0);
}

std::vector<Json> Recorder::wait_for(std::string_view key, const Json& value, size_t count) const {
  std::vector<Json> found;
  const auto enough = [&] {
    // The condition runs again after each wake-up, so matches from the earlier look must go or
    // they would be counted twice.
    found.clear();
    std::ranges::copy_if(lines_, back_inserter(found), [&](const Json& line) { return member(line, key) == value; });
    return found.size() >= count;
  };
  std::unique_lock lock(mutex_);
  if (!added_.wait_for(lock, PATIENCE, enough)) throw Error("no line came whose {} is {}", key, value.dump());
  return found;
}

// Both callbacks write to `output`, which is declared before `desktop` and `app` and so is still
// there while those two are destroyed.
AppTest::AppTest(TestClock::Mode clock_mode)
    : clock(clock_mode),
      desktop(home / "keyring", [this](const Json& line) { output.add(line); }),
      app{.folders = folders_in(home.path()),
          .desktop = desktop.services(),
          .clock = clock,
          .pages = PageLink([this](const std::string& message) { output.add(parse_json(message)); })} {}

void AppTest::TearDown() {
  EXPECT_TRUE(app.tasks.stop(PATIENCE)) << "A task ignores its stop token.";
}

std::vector<Json> AppTest::events(std::string_view name) const {
  auto lines = output.where("event", name);
  for (auto& line : lines)
    line = Json(line["payload"]);
  return lines;
}

}  // namespace orvel
