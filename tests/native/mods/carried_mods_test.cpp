#include "mods/carried_mods.h"

#include "mods_fixture.h"

namespace orvel {
namespace {

using Entries = std::vector<TestZipEntry>;
using Ids = std::set<std::string>;

constexpr const char* FABRIC = "fabric.mod.json";
constexpr const char* FORGE = "META-INF/mods.toml";
constexpr const char* NESTED_LIST = "META-INF/jarjar/metadata.json";

CarriedMods carried_by(const Entries& entries) {
  auto jar = ZipReader::from_bytes(zip_bytes(entries));
  return read_carried_mods(jar);
}

// A Fabric mod that lists `nested` jars, each under its index.
Entries fabric_with(const std::string& id, const Texts& nested, const std::string& more = "") {
  auto files = Json::array();
  Entries entries;
  for (size_t index = 0; index < nested.size(); ++index) {
    const auto name = fmt::format("META-INF/jars/{}.jar", index);
    files.push_back({{"file", name}});
    entries.push_back({name, nested[index]});
  }
  entries.push_back({FABRIC, fmt::format(R"({{"id": "{}", "jars": {} {}}})", id, files.dump(), more)});
  return entries;
}

// Each level holds the next; the last is the mod `id`.
std::string nested_chain(const std::string& id, size_t levels) {
  auto jar = fabric_jar(id);
  for (size_t level = 0; level < levels; ++level)
    jar = zip_bytes(fabric_with(fmt::format("level{}", level), {jar}));
  return jar;
}

TEST(CarriedMods, NameEveryModThatAJarBrings) {
  const auto forge_nested = zip_bytes({{FORGE, "[[mods]]\nmodId = 'Inner'"}});
  const std::vector<std::pair<Entries, Ids>> cases{
      {fabric_with("outer", {fabric_jar("lib"), nested_chain("deep", 2)}, R"(, "provides": ["alias", 3])"),
       {"outer", "alias", "lib", "level1", "level0", "deep"}},
      {{{FORGE, "[[mods]]\nmodId = 'first'\n[[mods]]\nmodId = 'second'\nprovides = ['third']"},
        {"META-INF/neoforge.mods.toml", "[[mods]]\nmodId = 'neo'"},
        {NESTED_LIST, R"({"jars": [{"path": "META-INF/jarjar/inner.jar"}, {"path": "absent.jar"}]})"},
        {"META-INF/jarjar/inner.jar", forge_nested}},
       {"first", "second", "third", "neo", "inner"}},
      {{{"mcmod.info", R"([{"modid": "one"}, {"modid": " Two "}])"}}, {"one", "two"}},
      // Only what the loader is told to load counts.
      {{{FABRIC, R"({"id": "plain"})"}, {"META-INF/jars/unlisted.jar", fabric_jar("other")}}, {"plain"}},
  };
  for (const auto& [entries, ids] : cases) {
    const auto carried = carried_by(entries);
    EXPECT_EQ(carried.ids, ids);
    EXPECT_EQ(carried.doubt(), std::nullopt);
  }
}

TEST(CarriedMods, DoubtAJarWhoseModsCannotBeTold) {
  constexpr uint32_t OVER_BUDGET = 65 * 1024 * 1024;
  const auto doubled_inside = zip_bytes({{FORGE, "[[mods]]\nmodId = 'a'"}, {FORGE, "[[mods]]\nmodId = 'b'"}});
  const std::vector<std::pair<Entries, std::optional<std::string>>> cases{
      {{{FABRIC, R"({"id": "lamps"})"}, {FABRIC, R"({"id": "xray"})"}}, "holds two entries named fabric.mod.json"},
      {fabric_with("outer", {doubled_inside}), "holds two entries named META-INF/mods.toml"},
      {{{FABRIC, R"({"id": "a", "jars": [{"file": "/x.zip"}]})"}, {"x.zip", fabric_jar("b")}, {"x.zip", "c"}},
       "holds two entries named x.zip"},
      {{{"org/A.class", "a"}, {"org/A.class", "b"}, {FABRIC, R"({"id": "sloppy"})"}}, std::nullopt},
      {fabric_with("outer", {nested_chain("deep", 4)}), "holds more jars within jars than Orvel can check"},
      {fabric_with("outer", Texts(257, fabric_jar("many"))), "holds more jars within jars than Orvel can check"},
      {{{FABRIC, R"({"id": "a", "jars": [{"file": "big.jar"}]})"},
        {.name = "big.jar", .content = fabric_jar("b"), .declared_size = OVER_BUDGET}},
       "holds more jars within jars than Orvel can check"},
  };
  const auto damaged = zip_bytes({{.name = FABRIC, .content = R"({"id": "xray"})", .wrong_checksum = true}});
  const Entries damaged_nested{{FABRIC, R"({"id": "a", "jars": [{"file": "x.jar"}]})"},
                               {.name = "x.jar", .content = fabric_jar("b"), .wrong_checksum = true}};
  for (const auto& entries : {fabric_with("outer", {damaged}), damaged_nested,
                              Entries{{FORGE, "[[mods]]\nmodId = 'a'\n#" + std::string(3 * 1024 * 1024, 'x')}}}) {
    EXPECT_EQ(carried_by(entries).doubt(), "holds a damaged or oversized descriptor or jar");
  }
  for (const auto& [entries, doubt] : cases)
    EXPECT_EQ(carried_by(entries).doubt(), doubt);
}

}  // namespace
}  // namespace orvel
