#include "media/game_media.h"

#include "io/staging.h"
#include "platform/file_system.h"
#include "settings/folders.h"

namespace orvel {

Path game_media_dir(const AppHandle& app) {
  const auto folder = app_data_dir(app) / "game-media";
  create_folders(folder);
  return folder;
}

void write_game_media_file(const Path& path, std::string_view bytes) {
  StagedFile staged(path);
  staged.write(bytes);
  // These files change up to ten times a second and mean nothing after a power cut, so they are not worth a flush.
  with_context("failed to persist temporary file", [&] { staged.commit_unflushed(); });
}

}  // namespace orvel
