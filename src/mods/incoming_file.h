// A file that the player dropped on a page, as the page sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/base64_pieces.h"
#include "io/staging.h"

namespace orvel {

struct IncomingFile {
  std::string name;
  // As the page declares it.
  uint64_t size = 0;
  Base64Pieces data_base64;

  // The content, decoded piece by piece into a staged file in `folder`, unless it is empty, larger than `limit`, not
  // strict base64, or not of the declared size; then nothing is left staged. The text is let go either way, so that
  // a drop is held in memory only once, as the page sent it.
  std::optional<StagedFile> stage(const Path& folder, uint64_t limit);

  void fields(auto& field) {
    field("name", name);
    field("size", size);
    field("dataBase64", data_base64);
  }
};

}  // namespace orvel
