// A Fabric profile's mods folder, and jars to put into it.
#pragma once

#include "base/json.h"
#include "profiles/profile_folders.h"
#include "support/test_app.h"
#include "support/test_zip.h"

namespace orvel {

using Texts = std::vector<std::string>;

inline constexpr const char* PROFILE = "1.20.1";

inline std::string fabric_jar(const std::string& id, const Texts& required = {}) {
  auto depends = Json::object();
  for (const auto& other : required)
    depends[other] = "*";
  return zip_bytes({{"fabric.mod.json", Json{{"id", id}, {"depends", depends}}.dump()}});
}

inline std::string forge_jar(const std::string& id) {
  return zip_bytes({{"META-INF/mods.toml", fmt::format("[[mods]]\nmodId = '{}'", id)}});
}

class ModsTest : public AppTest {
 protected:
  // The mod's id is its file name up to the first dot.
  void put_mod(const std::string& file, const Texts& required = {}) {
    put_file(mods_dir / file, fabric_jar(file.substr(0, file.find('.')), required));
  }

  // Everything in the folder but the mods file.
  Texts files() const {
    auto names = list_names(mods_dir);
    std::erase(names, ".orvel-mods.json");
    return names;
  }

  const Path mods_dir = instance_mods_dir(app, PROFILE);
};

}  // namespace orvel
