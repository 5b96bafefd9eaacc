// What a start that opens no window tells the player.
#include <gtk/gtk.h>

#include "platform/linux/toolkit/notifier.h"
#include "platform/toolkit.h"

namespace orvel {
namespace {

// Plain text in both lines: the reason may hold paths and whatever a failure said.
void show_message_window(std::string_view product_name, const Notification& notice) {
  g_set_application_name(std::string(product_name).c_str());
  if (!gtk_init_check(nullptr, nullptr)) throw Error("no display is available");
  auto* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s",
                                        notice.title.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", notice.body.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), std::string(product_name).c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace

void tell_player_without_window(std::string_view identifier, std::string_view product_name,
                                const Notification& notice) {
  DesktopNotifier notifier{std::string(identifier), std::string(product_name)};
  if (attempt([&] { notifier.show(notice); })) return;
  show_message_window(product_name, notice);
}

}  // namespace orvel
