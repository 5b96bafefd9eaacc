// The launcher's own window, on GTK.
#pragma once

#include <webkit2/webkit2.h>

#include <mutex>

#include "platform/linux/toolkit/frame.h"
#include "platform/linux/toolkit/launcher_entry.h"
#include "platform/linux/toolkit/window_fit.h"
#include "platform/toolkit.h"

namespace orvel {

class DesktopWindow : public MainWindow {
 public:
  DesktopWindow(const WindowSetup& setup, WebKitWebView* view);

  // These two are for the UI thread.
  GtkWindow* widget() const { return window_; }
  // `prefers_dark` is the desktop's own choice, which the launcher's dark look has replaced in GTK's settings.
  void open(std::function<void()> on_resized, bool prefers_dark);

  WindowState state() const override;
  void show() override;
  void hide() override;
  void minimize() override;
  void present() override;
  void toggle_maximize() override;
  void close() override;
  void on_close_request(std::function<bool()> handler) override;
  void request_attention() override;
  void set_zoom(double factor) override;
  void set_progress(std::optional<double> progress) override { entry_.set_progress(progress); }
  void set_badge_count(std::optional<uint32_t> count) override { entry_.set_count(count); }
  bool clear_cache(Duration patience) override;
  void trim_memory() override;
  std::optional<Duration> idle_time() override;
  std::optional<DisplaySize> primary_display() override;
  WindowGeometry geometry() override;
  void quit() override;

 private:
  void take_state(GdkWindowState flags);
  void close_if_allowed();
  // Zooms the page out while the view is smaller than the least size that the pages are laid out for.
  void fit_page(LogicalSize allocated);

  GtkWindow* window_;
  WebKitWebView* view_;
  Frame frame_;
  LauncherEntry entry_;
  bool prefers_dark_ = false;
  LogicalSize least_;
  // Touched only on the UI thread. The view's zoom is the player's own times the fitting one.
  std::function<bool()> may_close_;
  double page_zoom_ = 1;
  double fitting_zoom_ = 1;
  mutable std::mutex mutex_;
  WindowState state_;
};

}  // namespace orvel
