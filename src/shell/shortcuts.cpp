/*
 * Writes desktop entries that start this executable with a link as its argument. Both public calls
 * build a name and a link, clean the name for use in a file name, and create the file only if its
 * path is free. They part ways when it is taken: a server shortcut fails, a launch shortcut tries
 * the next number.
 */
#include "shell/shortcuts.h"

#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"
#include "profiles/version_id.h"
#include "settings/settings.h"
#include "shell/application_entry.h"
#include "shell/deep_links.h"

namespace orvel {
namespace {

constexpr size_t MAX_SERVER_NAME_CHARS = 40;
constexpr size_t MAX_LAUNCH_NAME_CHARS = 52;
constexpr int MAX_NAMESAKES = 99;
constexpr std::u32string_view NAME_PUNCTUATION = U" _-().";

struct Shortcut {
  std::string name;
  std::string link;
};

// Without a leading dot, which would hide the file.
std::string sanitize_shortcut_name(std::string_view text, size_t max_chars) {
  // Decoded first, so that the limit counts characters and the cut cannot split a UTF-8 sequence.
  // "..My/Server!" loses its slash and exclamation mark, then its leading dots, and ends up as
  // "MyServer".
  auto kept = decode_utf8(text);
  std::erase_if(
      kept, [](char32_t character) { return !is_alphanumeric(character) && !is_one_of(character, NAME_PUNCTUATION); });
  return std::string(trim_start_of(trim(encode_utf8(kept.substr(0, max_chars))), " ."));
}

Path shortcut_path(const AppHandle& app, const Shortcut& shortcut, int number = 1) {
  // The first file gets no number; the second ends in " (2)" before the extension.
  const auto suffix = number == 1 ? "" : fmt::format(" ({})", number);
  return app.folders.desktop / fmt::format("{} (Orvel Tauri){}{}", shortcut.name, suffix, DESKTOP_ENTRY_EXTENSION);
}

// Answers false when the name is taken.
bool write_shortcut(const Path& path, const Shortcut& shortcut) {
  const auto entry = launcher_entry(shortcut.name, {executable_path(), {shortcut.link}});
  create_folders(path.parent_path());
  // Desktops start only an entry that is executable.
  return create_file_once(path, entry.text(), Access::executable);
}

std::string launch_profile_name(const AppHandle& app, const std::string& id) {
  const auto settings = settings_get(app);
  for (const auto& profile : elements(member(settings, "launchProfiles"))) {
    // A profile without a name gets a stock one, while an id that the settings do not hold is an
    // error, so no shortcut is made for it.
    if (text_at(profile, "id") == id) return text_at(profile, "name").value_or("Minecraft profile");
  }
  throw Error("That launch profile no longer exists.");
}

Shortcut launch_target(const AppHandle& app, const std::optional<std::string>& version,
                       const std::optional<std::string>& profile) {
  // Exactly one of version and profile must be given: both, neither, or one that fails its check
  // end in the error below.
  if (version && !profile && is_valid_version_id(*version))
    return {"Minecraft " + *version, "orvel://play/" + *version};
  if (profile && !version && is_launch_profile_id(*profile)) {
    return {launch_profile_name(app, *profile), "orvel://profile/" + *profile};
  }
  throw Error("Choose a valid version or launch profile.");
}

}  // namespace

Path create_server_shortcut(const AppHandle& app, std::string_view name, std::string_view address) {
  // Built as a link and parsed, so that the shortcut holds a server that the launcher accepts when
  // the link comes back to it.
  const auto link = parse_deep_link(fmt::format("orvel://join/{}", trim(address)));
  if (!link) throw Error("Choose a valid Minecraft server address.");
  // The kind in the text is fixed to "join", so a link that parsed can only be a JoinLink here.
  const auto& server = std::get<JoinLink>(*link).server;

  Shortcut shortcut{sanitize_shortcut_name(name, MAX_SERVER_NAME_CHARS), "orvel://join/" + server};
  // A name with no usable characters gives way to the server, with "host:25570" written as
  // "host-25570".
  if (shortcut.name.empty()) shortcut.name = replace_all(server, ":", "-");
  const auto path = shortcut_path(app, shortcut);
  if (!with_context("Could not write the Orvel shortcut", [&] { return write_shortcut(path, shortcut); })) {
    throw Error("Could not create the Orvel shortcut: {}", std::make_error_code(std::errc::file_exists).message());
  }
  return path;
}

Path launch_shortcut(const AppHandle& app, const std::optional<std::string>& version,
                     const std::optional<std::string>& profile) {
  auto shortcut = launch_target(app, version, profile);
  // Cleaning strips dots only at the start, so a name cut right after a dot would still end in
  // one.
  shortcut.name = trim_end_of(sanitize_shortcut_name(shortcut.name, MAX_LAUNCH_NAME_CHARS), " .");
  if (shortcut.name.empty()) shortcut.name = "Minecraft";
  for (int number = 1; number <= MAX_NAMESAKES; ++number) {
    const auto path = shortcut_path(app, shortcut, number);
    // Only a shortcut past names already in use. If the path is taken between this check and the
    // write, write_shortcut answers false and the loop moves on to the next number.
    if (path_taken(path)) continue;
    if (with_context("Could not save the desktop shortcut", [&] { return write_shortcut(path, shortcut); }))
      return path;
  }
  throw Error("There are too many shortcuts with this name.");
}

}  // namespace orvel
