// A profile that has every kind of content, and the trash beside it.
#pragma once

#include "profiles/profile_folders.h"
#include "support/test_app.h"
#include "support/test_zip.h"

namespace orvel {

using Texts = std::vector<std::string>;
using testing::StartsWith;

inline constexpr const char* PROFILE = "1.20.4";

template <typename Record>
Texts column(const std::vector<Record>& records, std::string Record::*field) {
  Texts values;
  for (const auto& record : records)
    values.push_back(record.*field);
  return values;
}

inline void move_file_time(const Path& path, Duration offset) {
  last_write_time(path, last_write_time(path) + offset);
}

class ContentTest : public AppTest {
 protected:
  Texts trashed() const { return list_names(app.folders.data_home / "Trash" / "files"); }

  const Path profile = instance_dir(app, PROFILE);
};

}  // namespace orvel
