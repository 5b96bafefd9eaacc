/*
 * Builds the two argument lists of a launch, one for Java and one for the game. Templates come
 * from the version's metadata and the loader's profile, and their placeholders are filled from one
 * map that both lists share. The launcher's own options are added around them: memory and similar
 * JVM settings, logging, window size, the server to join and the graphics backend. Templates are
 * split into separate arguments before they are filled, so a value with spaces stays whole.
 */
#include "launch/arguments.h"

#include "base/text.h"
#include "base/unicode.h"
#include "config/identity.h"
#include "game/log_config.h"
#include "loaders/loader_records.h"

namespace orvel {
namespace {

using Placeholders = std::map<std::string_view, std::string>;

// Matches the spellings whose path follows as an argument of its own.
constexpr std::array CLASSPATH_OPTIONS{"-cp", "-classpath", "--class-path"};

// Releases went from "1.<minor>" to "<year>.<drop>" in 2026.
constexpr uint16_t FIRST_YEAR_RELEASE = 26;
// Compared with the second part of a "1.x" version, so 1.20 and 1.20.4 both reach it.
constexpr uint16_t FIRST_QUICK_PLAY_MINOR = 20;

// 0 when the version has no such part, or when that is no number.
uint16_t version_part(std::string_view version, size_t index) {
  // For "1.20.4", index 1 gives 20 and index 3 gives 0. Callers can thus compare parts without
  // checking how many there are.
  const auto parts = split(version, '.');
  return index < parts.size() ? parse_number<uint16_t>(parts[index]).value_or(0) : 0;
}

// The in-game client draws with OpenGL, which the releases of the 2020s may not choose by themselves.
bool offers_graphics_backends(std::string_view version) {
  // "26.1" gives 26 and passes, while "1.21" gives 1 and does not.
  const auto year = version_part(version, 0);
  return year >= 20 && year <= 29;
}

std::string classpath_text(const LaunchInputs& inputs) {
  Arguments entries(inputs.libraries.begin(), inputs.libraries.end());
  // Java takes a class from the first entry that has it, so a library wins over the client jar,
  // which goes last.
  entries.push_back(inputs.version.jar());
  return join(entries, inputs.host.classpath_separator);
}

// The keys are literals, so the views in the map stay valid. Some values appear under two keys
// because metadata differs in the name it uses. Keys with an empty value are needed too: without
// them "${clientid}" would reach the game as literal text. The map holds the access token in plain
// text, and so do the arguments filled from it.
Placeholders placeholder_values(const LaunchInputs& inputs) {
  const auto& player = inputs.credentials;
  const auto& version = inputs.version.id();
  return {{"auth_player_name", player.name},
          {"version_name", inputs.loader == ORVEL_LOADER ? "Orvel " + version : version},
          {"game_directory", inputs.profile_dir},
          {"assets_root", inputs.assets.root},
          {"game_assets", inputs.assets.root},
          {"assets_index_name", inputs.assets.index_id},
          {"auth_uuid", player.uuid},
          {"auth_access_token", player.access_token.reveal()},
          {"auth_session", player.access_token.reveal()},
          {"user_properties", "{}"},
          {"user_type", player.account_type == MICROSOFT_ACCOUNT ? "msa" : "legacy"},
          {"version_type", "Orvel"},
          {"natives_directory", inputs.version.natives()},
          {"classpath", classpath_text(inputs)},
          {"classpath_separator", std::string(inputs.host.classpath_separator)},
          {"library_directory", inputs.game_dir / "libraries"},
          {"launcher_name", "orvel"},
          {"launcher_version", std::string(config::VERSION)},
          {"clientid", ""},
          {"auth_xuid", ""}};
}

// In one pass, so that a folder's name is never taken for a placeholder. An unknown key stays as it is.
std::string substitute_placeholders(std::string_view text, const Placeholders& values) {
  std::string filled;
  // Each round consumes at least the "${" it found, so the loop ends. After a known key, the text
  // goes on behind the "}", and the inserted value is not searched again. After an unknown or
  // unclosed one, only "${" is copied and the search resumes right behind it. With `path` as "/g",
  // "${x${path}" therefore becomes "${x/g".
  while (const auto opening = split_once(text, "${")) {
    filled += opening->first;
    const auto closing = split_once(opening->second, "}");
    const auto value = closing ? values.find(closing->first) : values.end();
    const bool known = value != values.end();
    filled += known ? value->second : "${";
    text = known ? closing->second : opening->second;
  }
  return filled.append(text);
}

Arguments fill(Arguments templates, const Placeholders& values) {
  for (auto& argument : templates) {
    argument = substitute_placeholders(argument, values);
  }
  return templates;
}

// `kind` is "game" or "jvm". An entry is a text, or {rules, value} with one text or a list of them.
Arguments collect_arguments(const Json& document, std::string_view kind, const GameHost& host) {
  Arguments templates;
  const auto take = [&](const Json& value) {
    // Anything that is not a text is passed over. This lets the loop below try each form of an
    // entry in turn without asking first which one it has.
    if (auto text = as_text(value)) templates.push_back(std::move(*text));
  };
  for (const auto& entry : elements(member(member(document, "arguments"), kind))) {
    // Adds a plain text entry. For an object it adds nothing, and the lines below take its value
    // if its rules allow this host.
    take(entry);
    if (!launch_rules_allow(member(entry, "rules"), host)) continue;
    take(member(entry, "value"));
    // Covers a value that is a list; the line above covers a single text.
    std::ranges::for_each(elements(member(entry, "value")), take);
  }
  return templates;
}

Arguments game_templates(const LaunchDocuments& documents, const GameHost& host) {
  auto templates = collect_arguments(documents.metadata, "game", host);
  // Older versions carry one line of text in place of the list. It is split while it still holds
  // placeholders, so a game folder such as "/my games" remains one argument.
  if (templates.empty()) {
    const auto older_form = as_text(overridden_value(documents, "minecraftArguments")).value_or("");
    const auto words = split_white_space(older_form);
    templates.assign(words.begin(), words.end());
  }
  // The loader's arguments follow in either case, since its profile adds to the version's and does
  // not replace it.
  append(templates, collect_arguments(documents.loader_profile, "game", host));
  return templates;
}

Arguments jvm_templates(const LaunchDocuments& documents, const GameHost& host) {
  auto templates = collect_arguments(documents.metadata, "jvm", host);
  const auto of_loader = collect_arguments(documents.loader_profile, "jvm", host);
  // A version without a JVM list relies on the launcher for its classpath and natives folder. The
  // defaults are left out when the loader's profile already has a classpath option, as the
  // classpath would otherwise be given twice.
  if (templates.empty() && !classpath_argument(of_loader)) {
    templates = {"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"};
  }
  append(templates, of_loader);
  return templates;
}

// Only the version's own document names the file, which the launch has checked. A loader's profile that inherits from
// the version gets the same, and cannot point the game at a file of its own.
Arguments logging_arguments(const LaunchInputs& inputs) {
  const auto logging = client_logging(inputs.documents.metadata);
  if (!logging) return {};
  // This map has a single key, so any other placeholder in the logging argument stays as it is.
  const Placeholders values{{"path", log_config_path(inputs.game_dir, *logging)}};
  return {substitute_placeholders(logging->argument, values)};
}

Arguments window_arguments(const LaunchInputs& inputs) {
  const auto& settings = inputs.settings;
  // The display's size counts only for a borderless window. With a display of 1920x1080 and
  // settings of 854x480, borderless gives 1920x1080. If the display is unknown, the settings' size
  // is used after all.
  const auto covered = settings.borderless ? inputs.display : std::nullopt;
  Arguments arguments{"--width", std::to_string(covered ? covered->width : settings.width), "--height",
                      std::to_string(covered ? covered->height : settings.height)};
  if (settings.fullscreen) arguments.push_back("--fullscreen");
  return arguments;
}

Arguments game_arguments(const LaunchInputs& inputs, const Placeholders& values) {
  auto arguments = fill(game_templates(inputs.documents, inputs.host), values);
  append(arguments, window_arguments(inputs));
  if (inputs.server) append(arguments, quick_play_arguments(*inputs.server, inputs.version.id()));
  if (inputs.loader == ORVEL_LOADER && offers_graphics_backends(inputs.version.id())) {
    append(arguments, {"--graphicsBackend", "opengl"});
  }
  return arguments;
}

Arguments jvm_arguments(const LaunchInputs& inputs, const Placeholders& values) {
  const auto main_class = choose_main_class(inputs.documents);
  auto arguments = inputs.bests ? client_property("bests", *inputs.bests) : Arguments();
  append(arguments, jvm_option_block(inputs.settings, inputs.loader, inputs.on_battery));
  append(arguments, fill(jvm_templates(inputs.documents, inputs.host), values));
  append(arguments, logging_arguments(inputs));
  // Java takes the first argument that is no option as the main class and hands everything behind
  // it to the game. So each JVM option has to be in the list before this line.
  arguments.push_back(main_class);
  return arguments;
}

}  // namespace

LaunchArguments build_launch_arguments(const LaunchInputs& inputs) {
  const auto values = placeholder_values(inputs);
  return {.jvm = jvm_arguments(inputs, values), .game = game_arguments(inputs, values)};
}

std::optional<std::string> classpath_argument(const Arguments& jvm) {
  const auto option = std::ranges::find_first_of(jvm, CLASSPATH_OPTIONS);
  // The distance to the end is 0 when no option was found and 1 when the option comes last with
  // nothing behind it. In {"-Xmx2G", "-cp", "a.jar"} it is 2, and the answer is "a.jar".
  if (jvm.end() - option < 2) return std::nullopt;
  return *std::next(option);
}

Arguments quick_play_arguments(const ServerAddress& server, std::string_view version) {
  const auto major = version_part(version, 0);
  // "1.20.4" and "26.1" get the quick play option, "1.19.4" the older pair of host and port. A
  // version whose first part is no number counts as 0 and gets the older pair as well.
  if (major >= FIRST_YEAR_RELEASE || (major == 1 && version_part(version, 1) >= FIRST_QUICK_PLAY_MINOR)) {
    return {"--quickPlayMultiplayer", server.text()};
  }
  return {"--server", server.host, "--port", std::to_string(server.port)};
}

}  // namespace orvel
