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

// A harmless mod that bundles the mod `id` as a nested jar.
inline std::string bundling_jar(const std::string& id) {
  const auto* const descriptor = R"({"id": "bundle", "jars": [{"file": "META-INF/jars/inner.jar"}]})";
  return zip_bytes({{"fabric.mod.json", descriptor}, {"META-INF/jars/inner.jar", fabric_jar(id)}});
}

// Two descriptors: this reader takes the first, Java's the last.
inline std::string doubled_jar(const std::string& first, const std::string& last) {
  const auto descriptor = [](const std::string& id) { return Json{{"id", id}}.dump(); };
  return zip_bytes({{"fabric.mod.json", descriptor(first)}, {"fabric.mod.json", descriptor(last)}});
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
