// A version's sounds, languages and other assets, kept in one store under their digests.
#pragma once

#include <stop_token>

#include "base/clock.h"
#include "downloads/download_item.h"
#include "game/version_records.h"

namespace orvel {

class GameAssets {
 public:
  // Fetches the index into `assets_dir`, and checks its name and its hashes.
  GameAssets(Path assets_dir, const AssetIndex& index, const Clock& clock, std::stop_token stop);

  // One item for each distinct object.
  void add_download_items(std::vector<DownloadItem>& items) const;

  // Old versions read assets by name. When the index asks for that, copies each object that has no copy yet.
  void lay_out_virtual_copies(const Clock& clock) const;

 private:
  Path object_path(const AssetObject& object) const;

  Path assets_dir_;
  std::string index_id_;
  AssetIndexContents contents_;
};

}  // namespace orvel
