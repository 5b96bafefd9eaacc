/*
 * Plays the desktop for tests: calls from the launcher change a small state, take a queued answer
 * or go to the log as a JSON line. Answers are used up in order, one for each file prompt,
 * question or sign-in, so a test queues them before the call that needs them. The window state,
 * the queues and the tray menu each sit behind a mutex, so a test may use them from another
 * thread.
 */
#include "doubles/scripted_desktop.h"

#include "base/encoding.h"
#include "base/json_record.h"
#include "base/text.h"
#include "io/files.h"
#include "io/url.h"

namespace orvel {

void AnswerQueue::push(Json answer) {
  const std::lock_guard lock(mutex_);
  answers_.push_back(std::move(answer));
}

Json AnswerQueue::take() {
  const std::lock_guard lock(mutex_);
  if (answers_.empty()) return nullptr;
  Json answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

// The window is centred on the first monitor: (2560 - 1280) / 2 = 640 and (1440 - 800) / 2 = 320.
// The second starts at x = 2560, where the first ends, and has a negative y, no name and a scale
// of 2, so callers meet those cases as well.
WindowGeometry two_monitor_desk() {
  const Monitor first{.name = "DP-1",
                      .size = {.width = 2560, .height = 1440},
                      .position = {.x = 0, .y = 0},
                      .work_area = {.position = {.x = 0, .y = 0}, .size = {.width = 2560, .height = 1400}},
                      .scale_factor = 1};
  const Monitor second{.name = std::nullopt,
                       .size = {.width = 3840, .height = 2160},
                       .position = {.x = 2560, .y = -360},
                       .work_area = {.position = {.x = 2560, .y = -360}, .size = {.width = 3840, .height = 2160}},
                       .scale_factor = 2};
  const ScreenArea window{.position = {.x = 640, .y = 320}, .size = {.width = 1280, .height = 800}};
  return {.title = "Orvel Client",
          .inner = window,
          .outer = window,
          .monitors = {first, second},
          .current_monitor = first,
          .primary_monitor = first,
          .cursor = ScreenPoint{.x = 900, .y = 500}};
}

WindowState ScriptedWindow::state() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

// The log is written after the lock is released, so a writer that asks for `state()` does not
// deadlock, and finds the change already made.
void ScriptedWindow::change(std::string_view what, const std::function<void(WindowState&)>& apply) {
  {
    const std::lock_guard lock(mutex_);
    apply(state_);
  }
  log_(what);
}

void ScriptedWindow::show() {
  change("show", [](WindowState& state) { state.visible = true; });
}

void ScriptedWindow::hide() {
  change("hide", [](WindowState& state) { state.visible = state.focused = false; });
}

void ScriptedWindow::minimize() {
  change("minimize", [](WindowState& state) {
    state.minimized = true;
    state.focused = false;
  });
}

void ScriptedWindow::present() {
  // A fresh state resets every field but `maximized`, so a maximized window that was minimized
  // comes back maximized.
  change("present", [](WindowState& state) { state = {.maximized = state.maximized}; });
}

void ScriptedWindow::toggle_maximize() {
  change("toggle_maximize", [](WindowState& state) { state.maximized = !state.maximized; });
}

void ScriptedWindow::close() {
  // Without a handler the window closes; a handler that answers false keeps it open, and nothing
  // is logged.
  if (!may_close_ || may_close_()) quit();
}

void ScriptedWindow::set_progress(std::optional<double> progress) {
  log_("set_progress", {{"progress", as_json(progress)}});
}

void ScriptedWindow::set_badge_count(std::optional<uint32_t> count) {
  log_("set_badge_count", {{"count", as_json(count)}});
}

bool ScriptedWindow::clear_cache(Duration) {
  log_("clear_cache");
  return cache_clears_in_time;
}

Json ScriptedDialogs::ask(std::string_view what, const FilePrompt& prompt) {
  auto filters = Json::array();
  for (const auto& filter : prompt.filters)
    filters.push_back({{"name", filter.name}, {"extensions", filter.extensions}});
  log_(what,
       {{"title", prompt.title}, {"filters", filters}, {"folder", prompt.folder}, {"fileName", prompt.file_name}});
  return answers.take();
}

// One queued path gives a list of one, an array gives all its paths, and null gives an empty list,
// as a cancelled prompt does.
std::vector<Path> ScriptedDialogs::pick_files(const FilePrompt& prompt) {
  const auto answer = ask("pick_files", prompt);
  if (const auto one = as_text(answer)) return {*one};
  return answer.is_array() ? read_record<std::vector<Path>>(answer) : std::vector<Path>();
}

bool ScriptedDialogs::confirm(const Question& question) {
  log_("confirm", {{"title", question.title}, {"text", question.text}});
  // An empty queue counts as a no.
  return as_bool(answers.take()).value_or(false);
}

void ScriptedOpener::report(std::string_view what, const Path& path) {
  // Thrown before the log line, so a missing path is never reported as opened.
  if (!path_exists(path)) throw Error(std::make_error_code(std::errc::no_such_file_or_directory));
  log_(what, {{"path", path}});
}

Path FolderKeyring::file_for(const std::string& name) const {
  // Both `load` and `store` pass here, so an unavailable keyring is an error and does not look
  // like a secret that was never stored.
  if (!available) throw Error(NO_KEYRING);
  return folder_ / percent_encode(name);
}

std::optional<Secret> FolderKeyring::load(const std::string& name) {
  auto text = read_file_if_exists(file_for(name));
  return text ? std::optional(Secret(*std::move(text))) : std::nullopt;
}

void FolderKeyring::store(const std::string& name, const Secret& secret) {
  create_folders(folder_);
  replace_file(file_for(name), secret.reveal(), Access::owner_only);
}

std::optional<std::string> ScriptedSignIn::run(const SignInPage& page, std::stop_token) {
  log_("sign_in", {{"title", page.title}, {"url", page.url}});
  // Runs before the answer is taken, so the hook can still queue it.
  if (while_shown) while_shown();
  const auto state = percent_encode(Url::parse(page.url).query_value("state").value_or(""));
  // With `state=abc` in the opened address, a queued `done?state={state}` becomes
  // `done?state=abc`.
  const auto address = replace_all(as_text(answers.take()).value_or(""), "{state}", state);
  if (address.empty() || !page.is_answer(address)) return std::nullopt;
  return address;
}

void ScriptedTray::set_menu(std::vector<TrayItem> items) {
  const std::lock_guard lock(mutex_);
  menu_ = std::move(items);
}

// Answers a copy, so the caller can go through it while `set_menu` replaces the items.
std::vector<TrayItem> ScriptedTray::menu() const {
  const std::lock_guard lock(mutex_);
  return menu_;
}

void ScriptedNotifier::show(const Notification& notification) {
  const bool clickable = notification.on_click != nullptr;
  log_("notify", {{"title", notification.title}, {"body", notification.body}, {"clickable", clickable}});
}

}  // namespace orvel
