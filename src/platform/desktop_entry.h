// The small documents through which the desktop starts a program: from its menu, a shortcut, a link or at sign-in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

inline constexpr std::string_view DESKTOP_ENTRY_EXTENSION = ".desktop";

struct EntryCommand {
  Path program;
  // Each reaches the program as it stands.
  std::vector<std::string> arguments;
  // Whether the link that is being opened follows them.
  bool takes_link = false;
  // Whether it starts in the program's own folder, as a shortcut does. A menu entry leaves that to the desktop.
  bool in_own_folder = true;
};

// A line in the menu of the program's taskbar button.
struct EntryAction {
  std::string title;
  EntryCommand command;
};

// What a setter does not touch survives, translations and comments included. Texts and paths must be UTF-8.
class DesktopEntry {
 public:
  explicit DesktopEntry(const std::string& name);
  static DesktopEntry parse(std::string_view text);

  void set_description(const std::string& description);
  // The name of an icon of the theme.
  void set_icon(const std::string& icon);
  void set_command(const EntryCommand& command);
  // The same for another program, with the arguments that the entry has, in that program's folder.
  void set_program(const Path& program);
  void set_actions(const std::vector<EntryAction>& actions);
  // Lists it among the games, as the owner of the windows of that class and a handler of those schemes.
  void describe_application(const std::string& window_class, const std::vector<std::string>& url_schemes);

  // Nothing when the entry has no readable command.
  std::optional<Path> program() const;
  // True when it holds exactly that command, and the desktop's own settings have not switched it off.
  bool starts(const EntryCommand& command) const;

  std::string text() const;

 private:
  class Keys;
  explicit DesktopEntry(std::unique_ptr<Keys> keys);

  // Shared only so that `Keys` can stay out of this header.
  std::shared_ptr<Keys> keys_;
};

// The user's list of default programs, `list`, with the entry of that file name as the handler of the schemes.
std::string with_default_handler(std::string_view list, const std::string& entry_file_name,
                                 const std::vector<std::string>& url_schemes);

}  // namespace orvel
