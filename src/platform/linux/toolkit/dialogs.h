// The desktop's own file choosers and message boxes.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/desktop.h"

namespace orvel {

// What the player chose in a chooser that was answered.
std::vector<Path> chosen_paths(GtkFileChooser* chooser);

class DesktopDialogs : public Dialogs {
 public:
  explicit DesktopDialogs(GtkWindow* parent) : parent_(parent) {}

  std::optional<Path> pick_file(const FilePrompt& prompt) override;
  std::vector<Path> pick_files(const FilePrompt& prompt) override;
  std::optional<Path> pick_folder(const FilePrompt& prompt) override;
  std::optional<Path> save_file(const FilePrompt& prompt) override;
  bool confirm(const Question& question) override;

  // Shows the page's `confirm()` as a message box; WebKit's own is headed "JavaScript" and the page's address.
  void answer_questions_of(WebKitWebView* view);

 private:
  std::vector<Path> choose(const FilePrompt& prompt, GtkFileChooserAction action, bool several = false);
  void ask(const Question& question, std::function<void(bool)> take_answer);

  GtkWindow* parent_;
};

}  // namespace orvel
