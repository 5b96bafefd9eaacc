// bare-window: the least a WebKitGTK program can be, a window with a web view on an empty page. It is what the
// launcher's start is measured against, so it does nothing that the launcher's toolkit does on top. Never shipped.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

// WebDriver drives only a view that was created for it, so the bench can wait for the page as it does for ours.
void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), view);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  auto* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare window");
  gtk_window_set_default_size(GTK_WINDOW(window), WIDTH, HEIGHT);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "is-controlled-by-automation", TRUE, nullptr));
  auto* context = webkit_web_view_get_context(view);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
  webkit_web_context_set_automation_allowed(context, TRUE);

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  webkit_web_view_load_html(view, "<!doctype html><html><body></body></html>", "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
