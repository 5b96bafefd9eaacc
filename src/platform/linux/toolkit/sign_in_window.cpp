/*
 * Shows an outside sign-in page in a window of its own and blocks the caller until there is an
 * outcome. `run` posts the opening to the UI thread and waits on a future, so it must be called
 * from another thread. An answer address, a closed window, a crashed web process and a stop
 * request all end in the window's destroy handler, which fulfils the promise.
 */
#include "platform/linux/toolkit/sign_in_window.h"

#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/web_view.h"

namespace orvel {
namespace {

// One showing of the window. Its handlers keep it alive; all but `outcome` is for the UI thread.
class Attempt : public std::enable_shared_from_this<Attempt> {
 public:
  explicit Attempt(SignInPage page) : page_(std::move(page)) {}

  std::future<std::optional<std::string>> outcome() { return outcome_.get_future(); }

  void open(GtkWindow* parent) {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_title(window_, page_.title.c_str());
    gtk_window_set_default_size(window_, page_.width, page_.height);
    gtk_window_set_resizable(window_, FALSE);
    gtk_window_set_transient_for(window_, parent);
    gtk_window_set_position(window_, GTK_WIN_POS_CENTER_ON_PARENT);
    on_signal(window_, "destroy", [self = shared_from_this()] {
      // GTK may emit destroy more than once, and a second `set_value` would throw. Clearing
      // `window_` also tells `close` and `may_go_to` that the window is gone. The answer is empty
      // if the player closed the window first.
      if (std::exchange(self->window_, nullptr)) self->outcome_.set_value(self->answer_);
    });
    auto* view = create_view();
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view));
    gtk_widget_show_all(GTK_WIDGET(window_));
    webkit_web_view_load_uri(view, page_.url.c_str());
  }

  // Posted, so that no view is destroyed in the middle of its own signal.
  void close() {
    post_to_ui([self = shared_from_this()] {
      // Several closes may be queued; those after the first find no window and do nothing.
      if (self->window_) gtk_widget_destroy(GTK_WIDGET(self->window_));
    });
  }

 private:
  WebKitWebView* create_view() {
    // The view keeps its own reference to the context, so this one may go at the end of the
    // function.
    const ObjectPtr<WebKitWebContext> context(webkit_web_context_new_ephemeral());
    use_player_languages(context.get());
    on_signal(context.get(), "download-started", [](WebKitDownload* download) { webkit_download_cancel(download); });
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context.get()));
    limit_context_menu(view);
    const auto self = shared_from_this();
    on_signal(view, "decide-policy", [self](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
      // FALSE leaves new windows and responses to WebKit's default handling.
      if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
      // Stays false if the check throws, so that navigation is refused.
      bool allowed = false;
      log_failure("Could not check a sign-in address", [&] { allowed = self->may_go_to(target_address(decision)); });
      allowed ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
      return TRUE;
    });
    on_signal(view, "close", [self] { self->close(); });
    on_signal(view, "web-process-terminated", [self](WebKitWebProcessTerminationReason) { self->close(); });
    return view;
  }

  bool may_go_to(const std::string& address) {
    // The page's checks may refer to a caller that has its answer and is gone.
    if (!window_ || answer_) return false;
    // The answer is looked for first, so it need not pass `may_visit`. It is recorded but not
    // loaded. Without a `may_visit`, other addresses are all allowed.
    if (!page_.is_answer(address)) return !page_.may_visit || page_.may_visit(address);
    answer_ = address;
    close();
    return false;
  }

  SignInPage page_;
  GtkWindow* window_ = nullptr;
  std::optional<std::string> answer_;
  std::promise<std::optional<std::string>> outcome_;
};

}  // namespace

std::optional<std::string> DesktopSignIn::run(const SignInPage& page, std::stop_token stop) {
  const auto attempt = std::make_shared<Attempt>(page);
  auto outcome = attempt->outcome();
  // `this` remains valid, because the outcome that `run` waits for cannot be set before `open` has
  // run.
  post_to_ui([attempt, this] { attempt->open(parent_); });
  // If stop was already requested, this calls `close` at once. It therefore comes after `open` is
  // posted, as a close that ran earlier would find no window to destroy.
  const std::stop_callback close_on_stop(stop, [attempt] { attempt->close(); });
  return outcome.get();
}

}  // namespace orvel
