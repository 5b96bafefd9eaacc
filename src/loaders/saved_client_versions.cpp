#include "loaders/saved_client_versions.h"

#include "base/json_record.h"
#include "io/files.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view SAVED_FILE = "client-versions.json";
constexpr uint64_t MAX_FILE_BYTES = 256 * 1024;

struct SavedVersions {
  std::string channel;
  std::vector<std::string> versions;

  void fields(auto& field) {
    field("channel", channel);
    field("versions", versions);
  }
};

Path saved_file(const AppHandle& app) {
  return app_data_dir(app) / SAVED_FILE;
}

SavedVersions read_saved(const Path& file) {
  auto saved = parse_record<SavedVersions>(read_text(file, MAX_FILE_BYTES));
  if (!std::ranges::all_of(saved.versions, is_valid_version_id)) throw Error("a saved version is not a version id");
  return saved;
}

}  // namespace

void save_client_versions(const AppHandle& app, std::string_view channel, const std::vector<std::string>& versions) {
  const SavedVersions saved{.channel = std::string(channel), .versions = versions};
  log_failure("Could not keep the list of Orvel client versions", [&] {
    create_folders(app_data_dir(app));
    replace_file(saved_file(app), pretty_json(saved));
  });
}

std::optional<std::vector<std::string>> saved_client_versions(const AppHandle& app, std::string_view channel) {
  const auto file = saved_file(app);
  if (!is_plain_file(file)) return std::nullopt;
  auto saved = attempt([&] { return read_saved(file); });
  if (!saved || saved->channel != channel) return std::nullopt;
  return std::move(saved->versions);
}

}  // namespace orvel
