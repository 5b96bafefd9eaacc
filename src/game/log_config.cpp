/*
 * Reads the logging entry from a version's document, parsed or as raw JSON, and compares the file
 * it names with the one on disk. Both readers pass the entry through the same check, as does the
 * path builder, so a malformed id or digest fails before a path exists.
 */
#include "game/log_config.h"

#include "base/digest.h"
#include "base/json_record.h"
#include "base/text.h"
#include "game/manifest_paths.h"
#include "io/files.h"
#include "io/names.h"

namespace orvel {
namespace {

constexpr std::string_view INVALID_LOGGING = "Minecraft metadata has an invalid logging configuration";

// Returns its own argument, so the result lasts only as long as that. The readers copy it into
// their answer.
const ClientLogging& checked(const ClientLogging& logging) {
  if (!is_child_name(logging.file.id)) throw Error(MINECRAFT_PATH_TEXTS.unsafe_path);
  if (!is_hex(logging.file.sha1, SHA1_HEX_DIGITS)) throw Error("{}.", INVALID_LOGGING);
  return logging;
}

}  // namespace

std::optional<ClientLogging> client_logging(const VersionMetadata& metadata) {
  if (!metadata.logging || !metadata.logging->client) return std::nullopt;
  return checked(*metadata.logging->client);
}

std::optional<ClientLogging> client_logging(const Json& metadata) {
  // Reads just the "logging" member, so faults elsewhere in the document do not matter here.
  const auto logging = with_context(
      INVALID_LOGGING, [&] { return read_record<std::optional<VersionLogging>>(member(metadata, "logging")); });
  if (!logging || !logging->client) return std::nullopt;
  return checked(*logging->client);
}

Path log_config_path(const Path& game_dir, const ClientLogging& logging) {
  return game_dir / "assets" / "log_configs" / checked(logging).file.id;
}

DownloadItem log_config_download_item(const Path& game_dir, const ClientLogging& logging) {
  const auto& file = logging.file;
  return {.url = file.url, .path = log_config_path(game_dir, logging), .size = file.size, .sha1 = file.sha1};
}

void check_log_config(const Path& game_dir, const ClientLogging& logging) {
  // Compares with the same description that the download uses, so both agree on path, size and
  // digest.
  if (!existing_file_matches(log_config_download_item(game_dir, logging))) {
    throw Error("Minecraft's logging configuration is missing or damaged; reinstall this version.");
  }
}

bool log_config_in_place(const Path& game_dir, const Path& metadata_file) {
  const auto in_place = [&] {
    const auto logging = client_logging(parse_json(read_file(metadata_file)));
    return !logging || existing_file_matches(log_config_download_item(game_dir, *logging));
  };
  // A document that is missing, unreadable or malformed makes `attempt` come back empty, which
  // counts as not in place.
  return attempt(in_place).value_or(false);
}

}  // namespace orvel
