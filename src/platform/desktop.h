// Everything that needs the player's desktop. The launcher gets the real services; orvel-drive and the tests get
// scripted ones. Every method may be called from any thread; those that wait for the player, from any but the UI's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/path.h"
#include "base/secret.h"

namespace orvel {

struct WindowState {
  bool visible = true;
  bool minimized = false;
  bool maximized = false;
  bool focused = true;
};

// In physical pixels, as are all the figures below.
struct DisplaySize {
  uint32_t width = 0;
  uint32_t height = 0;

  void fields(auto& field) {
    field("width", width);
    field("height", height);
  }
};

// On the desktop as a whole, whose origin is the top left corner of its first monitor.
struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;

  void fields(auto& field) {
    field("x", x);
    field("y", y);
  }
};

struct ScreenArea {
  ScreenPoint position;
  DisplaySize size;

  void fields(auto& field) {
    field("position", position);
    field("size", size);
  }
};

struct Monitor {
  // Nothing when the desktop does not name it.
  std::optional<std::string> name;
  DisplaySize size;
  ScreenPoint position;
  // Without the panels and docks.
  ScreenArea work_area;
  double scale_factor = 1;

  void fields(auto& field) {
    field("name", name);
    field("size", size);
    field("position", position);
    field("workArea", work_area);
    field("scaleFactor", scale_factor);
  }
};

enum class Theme { light, dark };
constexpr auto enum_names(Theme) {
  return std::array{"light", "dark"};
}

// Where the window is and what surrounds it, as one moment saw it.
struct WindowGeometry {
  std::string title;
  // The page's area.
  ScreenArea inner;
  // With whatever the desktop draws around the window.
  ScreenArea outer;
  double scale_factor = 1;
  bool fullscreen = false;
  // What the desktop prefers, whatever the launcher itself shows.
  Theme theme = Theme::light;
  std::vector<Monitor> monitors;
  // The one that holds most of the window, and the one that the desktop calls its first; either may be unknown.
  std::optional<Monitor> current_monitor;
  std::optional<Monitor> primary_monitor;
  // Nothing when there is no pointer.
  std::optional<ScreenPoint> cursor;
};

class MainWindow {
 public:
  virtual ~MainWindow() = default;

  virtual WindowState state() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void minimize() = 0;
  // Shows the window, brings it back from being minimized, and gives it the focus.
  virtual void present() = 0;
  virtual void toggle_maximize() = 0;
  // As if the player closed it.
  virtual void close() = 0;
  // The handler answers whether the window may close, which ends the launcher.
  virtual void on_close_request(std::function<bool()> handler) = 0;
  virtual void request_attention() = 0;
  virtual void set_zoom(double factor) = 0;
  // The marks on the launcher's taskbar button; nothing removes them. Progress runs from 0 to 1.
  virtual void set_progress(std::optional<double> progress) = 0;
  virtual void set_badge_count(std::optional<uint32_t> count) = 0;
  // Empties the web view's disk cache and waits for that. Answers false when `patience` ran out first.
  virtual bool clear_cache(Duration patience) = 0;
  // Gives back the memory that the web view can do without; it takes it again as it needs it. The view stops drawing
  // by itself while the window is hidden or minimized.
  virtual void trim_memory() = 0;
  // How long the player has touched neither keyboard nor mouse, in any program. Nothing when the desktop does not say.
  virtual std::optional<Duration> idle_time() = 0;
  // Nothing when the desktop has no display.
  virtual std::optional<DisplaySize> primary_display() = 0;
  // Waits for the UI thread.
  virtual WindowGeometry geometry() = 0;
  // Ends the event loop, and with it the launcher.
  virtual void quit() = 0;
};

struct FileFilter {
  std::string name;
  // Without the dot.
  std::vector<std::string> extensions;
};

struct FilePrompt {
  std::string title;
  std::vector<FileFilter> filters;
  // Where the dialog starts, and the name that a save dialog proposes.
  Path folder;
  std::string file_name;
};

struct Question {
  std::string title;
  std::string text;
  std::string accept_label = "OK";
  std::string cancel_label = "Cancel";
};

// Each waits for the player. A cancelled dialog answers nothing.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  virtual std::optional<Path> pick_file(const FilePrompt& prompt) = 0;
  virtual std::vector<Path> pick_files(const FilePrompt& prompt) = 0;
  virtual std::optional<Path> pick_folder(const FilePrompt& prompt) = 0;
  virtual std::optional<Path> save_file(const FilePrompt& prompt) = 0;
  virtual bool confirm(const Question& question) = 0;
};

// Hands things to the player's own programs, never through a shell.
class Opener {
 public:
  virtual ~Opener() = default;

  virtual void open_url(const std::string& url) = 0;
  // Both fail when the path does not exist.
  virtual void open_path(const Path& path) = 0;
  virtual void reveal(const Path& path) = 0;
};

// What a keyring's failure says where the desktop has none, with what the player can install.
inline constexpr std::string_view NO_KEYRING =
    "no keyring is available. Install GNOME Keyring, or KeePassXC with its Secret Service turned on, then try again";

// The user's secret store. Both fail when there is none, or when it stays locked.
class Keyring {
 public:
  virtual ~Keyring() = default;

  // Secrets are text.
  virtual std::optional<Secret> load(const std::string& name) = 0;
  virtual void store(const std::string& name, const Secret& secret) = 0;
};

struct SignInPage {
  std::string title;
  std::string url;
  int width;
  int height;
  // Asked before every navigation: true refuses it, closes the window and makes its address the answer.
  std::function<bool(const std::string& url)> is_answer;
  // Asked for every other navigation, when set: false refuses it and leaves the window open.
  std::function<bool(const std::string& url)> may_visit;
};

// A second window for an outside sign-in page. It has no way to reach the launcher's commands.
class SignInWindow {
 public:
  virtual ~SignInWindow() = default;

  // Waits for the answer. Answers nothing when the player closes the window; a stop closes it too.
  virtual std::optional<std::string> run(const SignInPage& page, std::stop_token stop) = 0;
};

struct TrayItem {
  std::string label;
  // Called on the UI thread.
  std::function<void()> on_choice;
  std::vector<TrayItem> submenu;

  static TrayItem separator() { return {}; }
  bool is_separator() const { return label.empty(); }
};

struct TrayIcon {
  std::string id;
  std::string tooltip;
  // A left click; the right button opens the menu. Called on the UI thread.
  std::function<void()> on_click;
};

// The window's icon in the desktop's notification area.
class Tray {
 public:
  virtual ~Tray() = default;

  // Once, before the event loop runs.
  virtual void create(TrayIcon icon) = 0;
  virtual void set_menu(std::vector<TrayItem> items) = 0;
  // Whether the player can reach the icon now. Some desktops have no tray, and a panel can come and go.
  virtual bool is_shown() const = 0;
};

struct Notification {
  // Both are plain text.
  std::string title;
  std::string body;
  // Called on the UI thread. Without it, a click only dismisses the notification.
  std::function<void()> on_click;
};

class Notifier {
 public:
  virtual ~Notifier() = default;

  // Waits until the desktop has taken it, so not for the UI thread.
  virtual void show(const Notification& notification) = 0;
};

struct Desktop {
  MainWindow& window;
  Dialogs& dialogs;
  Opener& opener;
  Keyring& keyring;
  SignInWindow& sign_in;
  Tray& tray;
  Notifier& notifier;
};

}  // namespace orvel
