#include "logs/game_logs.h"

#include <algorithm>
#include <ranges>

#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "logs/log_files.h"
#include "logs/redaction.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr size_t KEPT_LINES = 80;
constexpr size_t KEPT_FILES_AFTER_CRASH = 3;
constexpr uint32_t DEFAULT_TAIL_LINES = 400;
constexpr uint32_t MIN_TAIL_LINES = 50;
constexpr uint32_t MAX_TAIL_LINES = 2000;

std::vector<LogFile> profile_logs(const Path& instances, std::string_view version) {
  const auto folder = resolve_log_dir(instances, version);
  return folder ? find_log_files(*folder) : std::vector<LogFile>();
}

std::string newest_tail(const std::vector<LogFile>& files) {
  return files.empty() ? "" : read_log_tail(files.front().path, KEPT_LINES);
}

std::string tails_with_headings(const std::vector<LogFile>& files) {
  std::vector<std::string> sections;
  for (const auto& file : files | std::views::take(KEPT_FILES_AFTER_CRASH)) {
    const auto tail = attempt([&] { return read_log_tail(file.path, KEPT_LINES); });
    if (tail) sections.push_back(fmt::format("--- {} ---\n{}", file.path.filename(), *tail));
  }
  return join(sections, "\n");
}

uint32_t tail_line_count(uint32_t requested) {
  return requested == 0 ? DEFAULT_TAIL_LINES : std::clamp(requested, MIN_TAIL_LINES, MAX_TAIL_LINES);
}

}  // namespace

std::string RecentGameLog::text() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

void RecentGameLog::replace(std::string text) {
  const std::lock_guard lock(mutex_);
  text_ = std::move(text);
}

std::string record_recent_game_log(const AppHandle& app, RecentGameLog& recent, std::string_view version,
                                   bool all_files) {
  const auto raw = attempt([&] {
    const auto files = profile_logs(game_dir(app) / "instances", version);
    return all_files ? tails_with_headings(files) : newest_tail(files);
  });
  auto text = redact_log(raw.value_or(""), app.folders.home);
  recent.replace(text);
  return text;
}

LogTail tail_log(const AppHandle& app, std::string_view version, std::optional<uint32_t> lines) {
  const auto files = profile_logs(game_dir(app) / "instances", version);
  if (files.empty()) return {};
  const auto& newest = files.front();
  const auto tail = with_context("Could not read Minecraft log",
                                 [&] { return read_log_tail(newest.path, tail_line_count(lines.value_or(0))); });
  return {.text = redact_log(tail, app.folders.home), .at = newest.modified};
}

std::vector<LogVersion> log_versions(const AppHandle& app) {
  const auto instances = game_dir(app) / "instances";
  std::vector<LogVersion> versions;
  for (const auto& entry : list_folder(instances)) {
    const auto files = attempt([&] { return profile_logs(instances, entry.name); });
    if (files && !files->empty()) versions.push_back({entry.name, files->front().modified});
  }
  std::ranges::stable_sort(versions, std::greater(), &LogVersion::at);
  return versions;
}

void open_game_logs(AppHandle& app, std::string_view version) {
  require_log_version(version);
  const auto folder = game_dir(app) / "instances" / version / LOG_FOLDER_NAME;
  if (!is_folder(folder)) throw Error("No game logs exist for Minecraft {} yet.", version);
  with_context("Could not open game logs", [&] { app.desktop.opener.open_path(folder); });
}

}  // namespace orvel
