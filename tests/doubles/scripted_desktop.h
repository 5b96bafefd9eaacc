// A desktop without a screen: it reports what was asked of it, and answers dialogs from a script.
#pragma once

#include <deque>
#include <mutex>

#include "base/json.h"
#include "platform/desktop.h"

namespace orvel {

// Receives a line such as {"desktop":"open_url","url":"..."} for everything that is asked of the desktop.
class DesktopLog {
 public:
  explicit DesktopLog(std::function<void(const Json&)> write) : write_(std::move(write)) {}

  void operator()(std::string_view what, Json details = Json::object()) const {
    details["desktop"] = what;
    write_(details);
  }

 private:
  std::function<void(const Json&)> write_;
};

// What the player will do next. With nothing queued the answer is null: the player cancels.
class AnswerQueue {
 public:
  void push(Json answer);
  Json take();

 private:
  std::mutex mutex_;
  std::deque<Json> answers_;
};

WindowGeometry two_monitor_desk();

class ScriptedWindow : public MainWindow {
 public:
  explicit ScriptedWindow(const DesktopLog& log) : log_(log) {}

  WindowState state() const override;
  void show() override;
  void hide() override;
  void minimize() override;
  void present() override;
  void toggle_maximize() override;
  void close() override;
  void on_close_request(std::function<bool()> handler) override { may_close_ = std::move(handler); }
  void request_attention() override { log_("request_attention"); }
  void set_zoom(double factor) override { log_("set_zoom", {{"factor", factor}}); }
  void set_progress(std::optional<double> progress) override;
  void set_badge_count(std::optional<uint32_t> count) override;
  bool clear_cache(Duration patience) override;
  void trim_memory() override { log_("trim_memory"); }
  std::optional<Duration> idle_time() override { return idle; }
  std::optional<DisplaySize> primary_display() override { return placed.primary_monitor->size; }
  WindowGeometry geometry() override { return placed; }
  void quit() override { log_("quit"); }

  // Set these before the call that reads them.
  bool cache_clears_in_time = true;
  std::optional<Duration> idle = 0s;
  // A desk of two monitors, with the window in the middle of the first.
  WindowGeometry placed = two_monitor_desk();

 private:
  void change(std::string_view what, const std::function<void(WindowState&)>& apply);

  const DesktopLog& log_;
  mutable std::mutex mutex_;
  WindowState state_;
  std::function<bool()> may_close_;
};

// An answer is a path, a list of paths, true, false or null.
class ScriptedDialogs : public Dialogs {
 public:
  explicit ScriptedDialogs(const DesktopLog& log) : log_(log) {}

  std::optional<Path> pick_file(const FilePrompt& prompt) override { return as_text(ask("pick_file", prompt)); }
  std::vector<Path> pick_files(const FilePrompt& prompt) override;
  std::optional<Path> pick_folder(const FilePrompt& prompt) override { return as_text(ask("pick_folder", prompt)); }
  std::optional<Path> save_file(const FilePrompt& prompt) override { return as_text(ask("save_file", prompt)); }
  bool confirm(const Question& question) override;

  AnswerQueue answers;

 private:
  Json ask(std::string_view what, const FilePrompt& prompt);

  const DesktopLog& log_;
};

class ScriptedOpener : public Opener {
 public:
  explicit ScriptedOpener(const DesktopLog& log) : log_(log) {}

  void open_url(const std::string& url) override { log_("open_url", {{"url", url}}); }
  void open_path(const Path& path) override { report("open_path", path); }
  void reveal(const Path& path) override { report("reveal", path); }

 private:
  void report(std::string_view what, const Path& path);

  const DesktopLog& log_;
};

// Keeps each secret in a plain file, so that it outlives a restart.
class FolderKeyring : public Keyring {
 public:
  explicit FolderKeyring(Path folder) : folder_(std::move(folder)) {}

  std::optional<Secret> load(const std::string& name) override;
  void store(const std::string& name, const Secret& secret) override;

  // False plays a desktop without a keyring.
  std::atomic<bool> available = true;

 private:
  Path file_for(const std::string& name) const;

  Path folder_;
};

// An answer is the address that the page ends at, or null for a player who closes the window.
// "{state}" in it stands for the `state` of the address that was opened.
class ScriptedSignIn : public SignInWindow {
 public:
  explicit ScriptedSignIn(const DesktopLog& log) : log_(log) {}

  std::optional<std::string> run(const SignInPage& page, std::stop_token stop) override;

  AnswerQueue answers;
  // Called while the window is shown, before it answers.
  std::function<void()> while_shown;

 private:
  const DesktopLog& log_;
};

// A test plays the player by calling the handlers of the icon and of the menu.
class ScriptedTray : public Tray {
 public:
  void create(TrayIcon created) override { icon = std::move(created); }
  void set_menu(std::vector<TrayItem> items) override;
  bool is_shown() const override { return has_host; }

  std::vector<TrayItem> menu() const;

  TrayIcon icon;
  // False plays a desktop without a tray.
  std::atomic<bool> has_host = true;

 private:
  mutable std::mutex mutex_;
  std::vector<TrayItem> menu_;
};

class ScriptedNotifier : public Notifier {
 public:
  explicit ScriptedNotifier(const DesktopLog& log) : log_(log) {}

  void show(const Notification& notification) override;

 private:
  const DesktopLog& log_;
};

struct ScriptedDesktop {
  ScriptedDesktop(const Path& keyring_folder, std::function<void(const Json&)> write)
      : log(std::move(write)), keyring(keyring_folder) {}

  Desktop services() { return {window, dialogs, opener, keyring, sign_in, tray, notifier}; }

  DesktopLog log;
  ScriptedWindow window{log};
  ScriptedDialogs dialogs{log};
  ScriptedOpener opener{log};
  FolderKeyring keyring;
  ScriptedSignIn sign_in{log};
  ScriptedTray tray;
  ScriptedNotifier notifier{log};
};

}  // namespace orvel
