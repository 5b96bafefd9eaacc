// The logging configuration that a version's document gives its game. Old releases log with message lookups on, so
// that one chat line can make the game load code from anywhere; the configuration that Mojang publishes turns them
// off, and the game takes it only from the JVM argument that comes with it.
#pragma once

#include "base/json.h"
#include "downloads/download_item.h"
#include "game/version_records.h"

namespace orvel {

// What the document asks for its client, if anything. Fails when the entry is malformed, so that a version whose
// configuration cannot be read is neither installed nor started without it.
std::optional<ClientLogging> client_logging(const VersionMetadata& metadata);
std::optional<ClientLogging> client_logging(const Json& metadata);

// <game dir>/assets/log_configs/<file id>, shared by the versions that name the same file.
Path log_config_path(const Path& game_dir, const ClientLogging& logging);

DownloadItem log_config_download_item(const Path& game_dir, const ClientLogging& logging);

// Fails unless the file is in place with its size and digest. The game must never be pointed at a file that is not
// the one the document names.
void check_log_config(const Path& game_dir, const ClientLogging& logging);

// True when the version's document needs no configuration or its file is in place. Never fails.
bool log_config_in_place(const Path& game_dir, const Path& metadata_file);

}  // namespace orvel
