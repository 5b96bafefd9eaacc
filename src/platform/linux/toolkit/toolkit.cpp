#include "platform/toolkit.h"

#include <clocale>

#include "platform/linux/gobject.h"
#include "platform/linux/toolkit/dialogs.h"
#include "platform/linux/toolkit/file_drops.h"
#include "platform/linux/toolkit/keyring.h"
#include "platform/linux/toolkit/main_window.h"
#include "platform/linux/toolkit/notifier.h"
#include "platform/linux/toolkit/opener.h"
#include "platform/linux/toolkit/page_choosers.h"
#include "platform/linux/toolkit/page_script.h"
#include "platform/linux/toolkit/page_wire.h"
#include "platform/linux/toolkit/scheme_server.h"
#include "platform/linux/toolkit/sign_in_window.h"
#include "platform/linux/toolkit/tray.h"
#include "platform/linux/toolkit/web_view.h"

namespace orvel {
namespace {

// GTK leaves out an icon of 256 pixels, as too large for X.
constexpr int ICON_SIZE = 128;
// As many pictures as a page of Modrinth's search shows in view are fetched side by side.
constexpr size_t PICTURE_LANES = 6;

const char* application_name(AtkObject*) {
  return g_get_application_name();
}

// GTK names the application that assistive technologies list by the program's name, which must stay the identifier for
// the desktop to match windows to the menu entry. A screen reader reads the application's own name instead.
void name_accessible_application() {
  if (auto* root = atk_get_root()) ATK_OBJECT_GET_CLASS(root)->get_name = application_name;
}

void set_default_icon(std::string_view png) {
  const ObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_data(png.data(), png.size(), nullptr));
  const ObjectPtr<GdkPixbuf> icon(
      gdk_pixbuf_new_from_stream_at_scale(stream.get(), ICON_SIZE, ICON_SIZE, TRUE, nullptr, nullptr));
  if (icon) gtk_window_set_default_icon(icon.get());
}

// The launcher always looks dark. Answers what the desktop itself prefers, which the window still tells the pages.
bool take_dark_look() {
  gboolean prefers_dark = FALSE;
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefers_dark, nullptr);
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
  return prefers_dark != FALSE;
}

class GtkToolkit : public Toolkit {
 public:
  explicit GtkToolkit(const WindowSetup& setup)
      : icon_png_(setup.icon_png),
        view_(create_application_view(setup)),
        window_(setup, view_),
        keyring_(setup.identifier, setup.title),
        notifier_(setup.identifier, setup.title) {
    // The page asks for the player's session soon after it loads; making the connection took some 7 ms of that.
    DesktopKeyring::connect_ahead();
    // A WebDriver can answer only WebKit's own boxes.
    if (!setup.automation) dialogs_.answer_questions_of(view_);
  }

  Desktop desktop() override { return {window_, dialogs_, opener_, keyring_, sign_in_, tray_, notifier_}; }

  void send_to_page(std::string message) override { wire_.send(std::move(message)); }

  void run(PageHandlers handlers) override {
    auto* context = webkit_web_view_get_context(view_);
    serve_scheme(context, "app", [this, page_file = handlers.page_file](const std::string& path) {
      auto dropped = drops_.take(path);
      return dropped ? *std::move(dropped) : page_file(path);
    });
    // The launcher's own files answer at once, but a picture from outside is fetched first.
    serve_scheme(context, "asset", handlers.local_file, PICTURE_LANES);
    wire_.listen(handlers.take_call);
    choosers_.use(handlers.chooser_folder, handlers.chosen_in_chooser);
    // First, so that the web process starts while the window is being made. Reading GTK's settings and decoding the
    // icon come after it: before it, the page's navigation began some 25 ms later.
    webkit_web_view_load_uri(view_, APPLICATION_ROOT.data());
    set_default_icon(icon_png_);
    const bool prefers_dark = take_dark_look();
    window_.open(handlers.resized, prefers_dark);
    gtk_main();
  }

 private:
  std::string_view icon_png_;
  WebKitWebView* view_;
  DesktopWindow window_;
  DesktopKeyring keyring_;
  DesktopNotifier notifier_;
  DesktopTray tray_;
  DesktopOpener opener_;
  DesktopDialogs dialogs_{window_.widget()};
  DesktopSignIn sign_in_{window_.widget()};
  PageWire wire_{view_};
  FileDrops drops_{view_};
  PageChoosers choosers_{view_};
};

}  // namespace

std::unique_ptr<Toolkit> open_toolkit(const WindowSetup& setup) {
  // By this name the desktop matches the window to its desktop entry.
  g_set_prgname(setup.identifier.c_str());
  g_set_application_name(setup.title.c_str());
  if (!gtk_init_check(nullptr, nullptr)) throw Error("no display is available");
  gdk_set_program_class(setup.identifier.c_str());
  name_accessible_application();
  // GTK has just adopted the player's locale, in which libraries might write 0,5.
  std::setlocale(LC_NUMERIC, "C");
  return std::make_unique<GtkToolkit>(setup);
}

}  // namespace orvel
