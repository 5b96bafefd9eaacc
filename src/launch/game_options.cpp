#include "launch/game_options.h"

#include "base/text.h"
#include "io/files.h"
#include "loaders/loader_records.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_OPTIONS_BYTES = 4 * 1024 * 1024;
constexpr std::string_view DEFAULT_OPTIONS = "lang:en_US\nshowInventoryAchievementHint:false\nguiScale:2\nfov:0.25\n";
constexpr std::array SEEDED_CLIENT_VERSIONS{"1.8.9", "1.8.8", "1.7.10", "1.12.2"};
constexpr std::string_view PENDING_KEY = "pendingProfile";

// One option, with its value under each graphics profile.
struct GraphicsOption {
  std::string_view key;
  std::string_view balanced;
  std::string_view quality;
  std::string_view fps;

  std::string_view value(std::string_view profile) const {
    if (profile == "balanced") return balanced;
    return profile == "quality" ? quality : fps;
  }
};

std::vector<GraphicsOption> graphics_options(std::string_view version) {
  std::vector<GraphicsOption> options{
      {"enableVsync", "false", "false", "false"},
      {"maxFps", "260", "260", "260"},
      {"fancyGraphics", "false", "true", "false"},
      {"ao", "1", "2", "0"},
      {"particles", "0", "0", "1"},
      {"renderDistance", "10", "12", "8"},
      {"mipmapLevels", "2", "4", "0"},
  };
  if (version.starts_with("1.8.") || version.starts_with("1.12.")) {
    options.push_back({"renderClouds", "fast", "true", "false"});
    options.push_back({"useVbo", "true", "true", "true"});
    options.push_back({"entityShadows", "true", "true", "false"});
  } else {
    options.push_back({"clouds", "true", "true", "false"});
  }
  return options;
}

std::string merge_options(std::string_view text, const std::vector<GraphicsOption>& options, std::string_view profile) {
  std::string merged;
  for (const auto line : split_lines(text)) {
    const auto entry = split_once(line, ":");
    const bool replaced = entry && std::ranges::count(options, entry->first, &GraphicsOption::key) > 0;
    if (!replaced) merged += fmt::format("{}\n", line);
  }
  for (const auto& option : options) {
    merged += fmt::format("{}:{}\n", option.key, option.value(profile));
  }
  return merged;
}

// Nothing when the file is to be left alone.
std::optional<std::string> starting_text(const Path& path, bool pending) {
  const auto entry = inspect_entry(path);
  if (!entry) return std::string(DEFAULT_OPTIONS);
  if (entry->is_file() && !pending) return std::nullopt;
  if (!entry->is_file() || entry->size > MAX_OPTIONS_BYTES)
    throw Error("Choose a regular options.txt file under 4 MB.");
  return read_text(path);
}

bool takes_graphics_profile(std::string_view version, std::string_view loader) {
  return loader == LEGACY_FABRIC_LOADER || (loader == ORVEL_LOADER && is_one_of(version, SEEDED_CLIENT_VERSIONS));
}

// A new file always gets the graphics profile; an existing one only while its version is in `pendingProfile`.
// Answers whether it wrote the file.
bool write_game_options(const Path& options_path, std::string_view version, const Settings& settings) {
  const auto text = starting_text(options_path, is_one_of(Json(version), elements(member(settings, PENDING_KEY))));
  if (!text) return false;
  const auto profile = text_at(settings, "graphicsProfile").value_or("");
  replace_file(options_path, merge_options(*text, graphics_options(version), profile));
  return true;
}

}  // namespace

void apply_graphics_profile(const AppHandle& app, const Path& profile_dir, std::string_view version,
                            std::string_view loader, const Settings& settings) {
  if (!takes_graphics_profile(version, loader)) return;
  if (!write_game_options(profile_dir / "options.txt", version, settings)) return;
  if (!member(settings, PENDING_KEY).is_array()) return;
  settings_update(app, [&](const Settings& stored) {
    auto pending = elements(member(stored, PENDING_KEY));
    std::erase(pending, Json(version));
    return Json{{PENDING_KEY, pending}};
  });
}

}  // namespace orvel
