/*
 * Shows a GTK file chooser in place of WebKit's, starting in a folder that the launcher names for
 * the kind of file asked for. The constructor hooks the view's signal, and `use` supplies the
 * callbacks that `run` needs. `run` returns while the dialog is still open; its response handler
 * finishes the request later.
 */
#include "platform/linux/toolkit/page_choosers.h"

#include "base/text.h"
#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/dialogs.h"

namespace orvel {
namespace {

// The types that the page asked for name the kind, so that mods and resource packs each keep their own folder.
std::string kind_of(WebKitFileChooserRequest* request) {
  // A request for image/png and image/jpeg gives "page image/png image/jpeg"; one that names no
  // types gives plain "page".
  std::string kind = "page";
  if (const auto* const* types = webkit_file_chooser_request_get_mime_types(request)) {
    for (; *types; ++types)
      kind += fmt::format(" {}", *types);
  }
  return kind;
}

void select_files(WebKitFileChooserRequest* request, const std::vector<Path>& paths) {
  // Covers a dismissed dialog as well as an accepted one that yielded no paths.
  if (paths.empty()) return webkit_file_chooser_request_cancel(request);
  std::vector<const char*> list;
  for (const auto& path : paths)
    list.push_back(path.c_str());
  // WebKit reads up to the null. The pointers borrow from `paths`, which outlives the call.
  list.push_back(nullptr);
  webkit_file_chooser_request_select_files(request, list.data());
}

}  // namespace

PageChoosers::PageChoosers(WebKitWebView* view) : view_(view) {
  on_signal(view, "run-file-chooser", [this](WebKitFileChooserRequest* request) -> gboolean {
    if (!folder_) return FALSE;
    run(request);
    return TRUE;
  });
}

void PageChoosers::use(PageHandlers::ChooserFolder folder, PageHandlers::ChosenInChooser chosen) {
  folder_ = std::move(folder);
  chosen_ = std::move(chosen);
}

void PageChoosers::run(WebKitFileChooserRequest* request) {
  const bool several = webkit_file_chooser_request_get_select_multiple(request);
  auto* parent = GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view_)));
  auto* dialog = gtk_file_chooser_native_new(several ? "Choose files" : "Choose a file", parent,
                                             GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  const auto kind = kind_of(request);
  gtk_file_chooser_set_current_folder(chooser, folder_(kind).c_str());
  gtk_file_chooser_set_select_multiple(chooser, several);
  if (auto* filter = webkit_file_chooser_request_get_mime_types_filter(request)) {
    gtk_file_chooser_set_filter(chooser, filter);
  }
  // The request must outlast this signal, since the answer comes later. The response handler gives
  // the reference back.
  g_object_ref(request);
  on_signal(dialog, "response", [this, request, chooser, kind](int response) {
    const auto paths = response == GTK_RESPONSE_ACCEPT ? chosen_paths(chooser) : std::vector<Path>();
    if (!paths.empty()) chosen_(kind, paths.front());
    select_files(request, paths);
    g_object_unref(request);
    // `chooser` is the dialog itself, still emitting its signal here, so its release waits for a
    // later turn of the UI loop.
    post_to_ui([chooser] { g_object_unref(chooser); });
  });
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace orvel
