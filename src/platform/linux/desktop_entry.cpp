/*
 * Builds, reads and edits desktop entries as key files, above all their Exec line. A command goes
 * through three steps: percent signs in its words are doubled, words with special characters are
 * quoted, and all are joined with spaces. The same steps serve for writing an entry and for
 * testing whether it starts a given command, so both yield the same text. The list of default
 * handlers is another key file and shares the naming of URL scheme types.
 */
#include "platform/desktop_entry.h"

#include "base/text.h"
#include "platform/linux/key_file.h"

namespace orvel {
namespace {

constexpr auto MAIN = "Desktop Entry";
constexpr auto ACTION_PREFIX = "Desktop Action ";
constexpr std::string_view NEEDS_QUOTES = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view NEEDS_BACKSLASH = "\"`$\\";

// The words of an Exec line, in which "%" starts a placeholder.
using Words = std::vector<std::string>;

std::string literal_word(std::string_view text) {
  return replace_all(text, "%", "%%");
}

Words program_words(const Path& program) {
  const auto word = literal_word(program.string());
  // A percent or equals sign in the path sends the program through the shell: "/opt/a=b/run"
  // becomes the last of four words, which the shell sees as "$0" and replaces itself with, while
  // later arguments arrive as "$@".
  if (word.find_first_of("%=") == word.npos) return {word};
  // A first word may hold no "=", and GLib looks for it on the disk before it has turned "%%" back into "%".
  return {"/bin/sh", "-c", R"(exec "$0" "$@")", word};
}

std::string quoted_word(const std::string& word) {
  // An empty word must be quoted too, or the argument would vanish from the line. "%u" holds none
  // of the special characters and stays bare, as a placeholder has to.
  if (!word.empty() && word.find_first_of(NEEDS_QUOTES) == word.npos) return word;
  std::string quoted = "\"";
  for (const char byte : word) {
    if (NEEDS_BACKSLASH.find(byte) != NEEDS_BACKSLASH.npos) quoted += '\\';
    quoted += byte;
  }
  return quoted + '"';
}

std::string exec_line(const Path& program, const Words& arguments) {
  auto words = program_words(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  return join(words | std::views::transform(quoted_word), " ");
}

Words argument_words(const EntryCommand& command) {
  Words words;
  std::ranges::transform(command.arguments, back_inserter(words), literal_word);
  // Added after the others were doubled, so this one percent sign keeps its meaning and the
  // desktop puts the link here.
  if (command.takes_link) words.emplace_back("%u");
  return words;
}

std::string exec_line(const EntryCommand& command) {
  return exec_line(command.program, argument_words(command));
}

Words exec_words(const KeyFile& keys) {
  char** words = nullptr;
  g_shell_parse_argv(keys.get(MAIN, "Exec").c_str(), nullptr, &words, nullptr);
  return take_texts(words);
}

void set_exec(KeyFile& keys, const Path& program, const Words& arguments, bool in_own_folder) {
  keys.set(MAIN, "Exec", exec_line(program, arguments));
  if (in_own_folder) {
    keys.set(MAIN, "Path", program.parent_path().string());
  } else {
    keys.remove(MAIN, "Path");
  }
  // It would hide the entry once the former program has gone.
  keys.remove(MAIN, "TryExec");
}

Words media_types(const std::vector<std::string>& url_schemes) {
  Words types;
  for (const auto& scheme : url_schemes)
    types.push_back("x-scheme-handler/" + scheme);
  return types;
}

}  // namespace

class DesktopEntry::Keys : public KeyFile {
  using KeyFile::KeyFile;
};

DesktopEntry::DesktopEntry(std::unique_ptr<Keys> keys) : keys_(std::move(keys)) {}

DesktopEntry::DesktopEntry(const std::string& name) : DesktopEntry(std::make_unique<Keys>()) {
  keys_->set(MAIN, "Type", "Application");
  keys_->set(MAIN, "Name", name);
}

DesktopEntry DesktopEntry::parse(std::string_view text) {
  auto keys = std::make_unique<Keys>(text);
  if (keys->get(MAIN, "Name").empty()) throw Error("the file is not a desktop entry");
  return DesktopEntry(std::move(keys));
}

void DesktopEntry::set_description(const std::string& description) {
  keys_->set(MAIN, "Comment", description);
}

void DesktopEntry::set_icon(const std::string& icon) {
  keys_->set(MAIN, "Icon", icon);
}

void DesktopEntry::set_command(const EntryCommand& command) {
  set_exec(*keys_, command.program, argument_words(command), command.in_own_folder);
}

void DesktopEntry::set_program(const Path& program) {
  auto words = exec_words(*keys_);
  if (!words.empty()) words.erase(words.begin());
  set_exec(*keys_, program, words, true);
}

void DesktopEntry::set_actions(const std::vector<EntryAction>& actions) {
  // Groups from an earlier call go first, or a shorter list would leave stale ones behind.
  for (const auto& group : keys_->groups()) {
    if (group.starts_with(ACTION_PREFIX)) keys_->remove_group(group);
  }
  Words ids;
  for (const auto& action : actions) {
    // The size is read before the list grows, so the first id is "action-1" and its group "Desktop
    // Action action-1". The Actions key must list the same ids.
    const auto group = ACTION_PREFIX + ids.emplace_back(fmt::format("action-{}", ids.size() + 1));
    keys_->set(group, "Name", action.title);
    keys_->set(group, "Exec", exec_line(action.command));
  }
  keys_->set_list(MAIN, "Actions", ids);
}

void DesktopEntry::describe_application(const std::string& window_class, const std::vector<std::string>& url_schemes) {
  keys_->set_list(MAIN, "Categories", {"Game"});
  keys_->set(MAIN, "StartupWMClass", window_class);
  keys_->set_list(MAIN, "MimeType", media_types(url_schemes));
}

std::optional<Path> DesktopEntry::program() const {
  const auto words = exec_words(*keys_);
  if (words.empty()) return std::nullopt;
  return replace_all(words.front(), "%%", "%");
}

bool DesktopEntry::starts(const EntryCommand& command) const {
  // The Exec lines are compared as text, so an equal command that is quoted in another way does
  // not count. The other two keys can switch an entry off while its file stays.
  return keys_->get(MAIN, "Exec") == exec_line(command) && keys_->get(MAIN, "Hidden") != "true" &&
         keys_->get(MAIN, "X-GNOME-Autostart-enabled") != "false";
}

std::string DesktopEntry::text() const {
  return keys_->text();
}

std::string with_default_handler(std::string_view list, const std::string& entry_file_name,
                                 const std::vector<std::string>& url_schemes) {
  // Starts from the given list and sets one key for each scheme: "foo" becomes
  // "x-scheme-handler/foo".
  KeyFile keys(list);
  for (const auto& type : media_types(url_schemes))
    keys.set("Default Applications", type, entry_file_name);
  return keys.text();
}

}  // namespace orvel
