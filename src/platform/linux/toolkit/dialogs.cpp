/*
 * Shows file choosers and questions with GTK and brings back what was chosen. The pick, save and
 * confirm methods post the dialog to the UI thread and block on a future until its response
 * arrives, so calling them on the UI thread would stop the loop that has to deliver the response.
 * Questions of a web page arrive on the UI thread already, and are therefore answered through a
 * callback without blocking.
 */
#include "platform/linux/toolkit/dialogs.h"

#include "base/text.h"
#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"

namespace orvel {
namespace {

// GTK's patterns tell upper from lower case: "*.[pP][nN][gG]".
std::string pattern_for(std::string_view extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    // Letters become a pair and other characters stay as they are: "7z" gives "*.7[zZ]".
    pattern += is_ascii_letter(c) ? fmt::format("[{}{}]", g_ascii_tolower(c), g_ascii_toupper(c)) : std::string(1, c);
  }
  return pattern;
}

void apply_prompt(GtkFileChooser* chooser, const FilePrompt& prompt) {
  for (const auto& [name, extensions] : prompt.filters) {
    auto* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name.c_str());
    for (const auto& extension : extensions)
      gtk_file_filter_add_pattern(filter, pattern_for(extension).c_str());
    // The chooser takes over the new filter, so it is not released here.
    gtk_file_chooser_add_filter(chooser, filter);
  }
  if (!prompt.folder.empty()) gtk_file_chooser_set_current_folder(chooser, prompt.folder.c_str());
  // A suggested name and the question about overwriting make sense only when saving.
  if (gtk_file_chooser_get_action(chooser) != GTK_FILE_CHOOSER_ACTION_SAVE) return;
  gtk_file_chooser_set_current_name(chooser, prompt.file_name.c_str());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
}

// A cancelled chooser gives an empty list, which becomes no path at all.
std::optional<Path> first_of(const std::vector<Path>& paths) {
  return paths.empty() ? std::nullopt : std::optional(paths.front());
}

}  // namespace

std::vector<Path> chosen_paths(GtkFileChooser* chooser) {
  // g_slist_free frees the list's nodes but not the texts, which are handed to take_text one by
  // one.
  const std::unique_ptr<GSList, ReleaseWith<g_slist_free>> names(gtk_file_chooser_get_filenames(chooser));
  std::vector<Path> paths;
  for (auto* name = names.get(); name; name = name->next)
    paths.emplace_back(take_text(static_cast<char*>(name->data)));
  return paths;
}

std::vector<Path> DesktopDialogs::choose(const FilePrompt& prompt, GtkFileChooserAction action, bool several) {
  // Shared because the callbacks must be copyable and a promise is not. It also has to outlast the
  // posted function, which returns as soon as the dialog is shown.
  const auto answer = std::make_shared<std::promise<std::vector<Path>>>();
  auto chosen = answer->get_future();
  // The prompt is captured as a copy, while `this` is a bare pointer: the object must live until
  // the function has run.
  post_to_ui([=, this] {
    // With a null title GTK uses its default one.
    const auto* title = prompt.title.empty() ? nullptr : prompt.title.c_str();
    auto* dialog = gtk_file_chooser_native_new(title, parent_, action, nullptr, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    apply_prompt(chooser, prompt);
    gtk_file_chooser_set_select_multiple(chooser, several);
    on_signal(dialog, "response", [answer, chooser](int response) {
      // Any response but accept, closing the window included, counts as choosing nothing. The
      // paths are read while the chooser still exists.
      answer->set_value(response == GTK_RESPONSE_ACCEPT ? chosen_paths(chooser) : std::vector<Path>());
      // A native dialog belongs to its creator, so it must be released by hand. This waits for a
      // later turn of the loop, since the dialog is still in the midst of emitting its signal.
      post_to_ui([chooser] { g_object_unref(chooser); });
    });
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  });
  return chosen.get();
}

std::optional<Path> DesktopDialogs::pick_file(const FilePrompt& prompt) {
  return first_of(choose(prompt, GTK_FILE_CHOOSER_ACTION_OPEN));
}

std::vector<Path> DesktopDialogs::pick_files(const FilePrompt& prompt) {
  return choose(prompt, GTK_FILE_CHOOSER_ACTION_OPEN, true);
}

std::optional<Path> DesktopDialogs::pick_folder(const FilePrompt& prompt) {
  return first_of(choose(prompt, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER));
}

std::optional<Path> DesktopDialogs::save_file(const FilePrompt& prompt) {
  return first_of(choose(prompt, GTK_FILE_CHOOSER_ACTION_SAVE));
}

void DesktopDialogs::ask(const Question& question, std::function<void(bool)> take_answer) {
  // The text goes through "%s", so a percent sign in it is shown and not read as a format.
  auto* box = gtk_message_dialog_new(parent_, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
                                     question.text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), question.title.c_str());
  gtk_dialog_add_buttons(GTK_DIALOG(box), question.cancel_label.c_str(), GTK_RESPONSE_CANCEL,
                         question.accept_label.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  on_signal(box, "response", [box, take_answer](int response) {
    // Closing the box without pressing a button gives another response than accept, and so counts
    // as no.
    take_answer(response == GTK_RESPONSE_ACCEPT);
    gtk_widget_destroy(box);
  });
  gtk_widget_show(box);
}

bool DesktopDialogs::confirm(const Question& question) {
  const auto answer = std::make_shared<std::promise<bool>>();
  auto confirmed = answer->get_future();
  // Waiting happens on the calling thread; the question is copied into the posted function and the
  // promise is shared with the answer's callback.
  post_to_ui([=, this] { ask(question, [answer](bool accepted) { answer->set_value(accepted); }); });
  return confirmed.get();
}

void DesktopDialogs::answer_questions_of(WebKitWebView* view) {
  on_signal(view, "script-dialog", [this](WebKitScriptDialog* dialog) -> gboolean {
    // FALSE leaves alerts, prompts and the like to WebKit's own handling.
    if (webkit_script_dialog_get_dialog_type(dialog) != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
    // The answer comes after this handler has returned, and the reference keeps the dialog alive
    // until then. It is given back in the callback.
    webkit_script_dialog_ref(dialog);
    ask({.title = gtk_window_get_title(parent_), .text = webkit_script_dialog_get_message(dialog)},
        [dialog](bool accepted) {
          // The answer has to be set before closing, which lets the page's script go on with it.
          webkit_script_dialog_confirm_set_confirmed(dialog, accepted);
          webkit_script_dialog_close(dialog);
          webkit_script_dialog_unref(dialog);
        });
    // TRUE tells WebKit that the dialog is taken care of, so it shows none of its own.
    return TRUE;
  });
}

}  // namespace orvel
