// A file that the player dropped on a page, as the page sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvel {

struct IncomingFile {
  std::string name;
  // As the page declares it.
  uint64_t size = 0;
  std::string data_base64;

  // The content, unless it is empty, larger than `limit`, not strict base64, or not of the declared size. The text is
  // let go either way, so that of a drop of several files only one is ever held twice.
  std::optional<std::string> take(uint64_t limit);

  void fields(auto& field) {
    field("name", name);
    field("size", size);
    field("dataBase64", data_base64);
  }
};

}  // namespace orvel
