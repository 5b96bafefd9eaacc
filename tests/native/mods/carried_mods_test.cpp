/*
 * Builds jars in memory and checks which mod ids read_carried_mods finds in them, nested jars
 * included, and which doubt it reports. The helpers zip the cases, and carried_by reads them;
 * flaws outside the entries are made by joining raw bytes. The first test wants the exact ids and
 * no doubt, while the other two compare the doubt word for word, so its wording is part of what
 * they fix.
 */
#include "mods/carried_mods.h"

#include "mods_fixture.h"

namespace orvel {
namespace {

using Entries = std::vector<TestZipEntry>;
using Ids = std::set<std::string>;

constexpr const char* FABRIC = "fabric.mod.json";
constexpr const char* FORGE = "META-INF/mods.toml";
constexpr const char* NESTED_LIST = "META-INF/jarjar/metadata.json";

CarriedMods carried_by(const std::string& bytes) {
  auto jar = ZipReader::from_bytes(bytes);
  return read_carried_mods(jar, find_zip_end(bytes));
}

CarriedMods carried_by(const Entries& entries) {
  return carried_by(zip_bytes(entries));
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
  // `more` is pasted in raw after the list, so it has to bring its own comma, as `, "provides":
  // ["alias", 3]` does. Each doubled brace comes out as a single one.
  entries.push_back({FABRIC, fmt::format(R"({{"id": "{}", "jars": {} {}}})", id, files.dump(), more)});
  return entries;
}

// Each level holds the next; the last is the mod `id`.
std::string nested_chain(const std::string& id, size_t levels) {
  auto jar = fabric_jar(id);
  // With the id deep and 2 levels, deep goes into level0 and that into level1, so the highest
  // number is outermost. With 0 levels the plain mod jar comes back.
  for (size_t level = 0; level < levels; ++level)
    jar = zip_bytes(fabric_with(fmt::format("level{}", level), {jar}));
  return jar;
}

TEST(CarriedMods, NameEveryModThatAJarBrings) {
  const auto forge_nested = zip_bytes({{FORGE, "[[mods]]\nmodId = 'Inner'"}});
  // Ids come out trimmed and in lower case: `Inner` becomes inner and ` Two ` becomes two. A
  // provides item that isn't text, like the 3, and a listed jar that isn't there, like absent.jar,
  // are passed over without doubt.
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
  // Just the declared size is this large, 68,157,440 bytes; the content is a small jar, so the
  // refusal has to come from the declaration.
  constexpr uint32_t OVER_BUDGET = 65 * 1024 * 1024;
  const auto doubled_inside = zip_bytes({{FORGE, "[[mods]]\nmodId = 'a'"}, {FORGE, "[[mods]]\nmodId = 'b'"}});
  // A doubled name matters where that entry is read, so org/A.class may come twice. The listed
  // /x.zip is matched to the entry x.zip, whose double therefore counts. A chain of 4 puts five
  // jars below outer, one within another, and is refused, while the chain of 2 in the test above,
  // three deep, passes.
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
  // The wrong checksum is on the nested jar's descriptor in the first and on the nested jar itself
  // in the second. The third descriptor is proper TOML, but a comment makes it over 3 MiB long.
  for (const auto& entries : {fabric_with("outer", {damaged}), damaged_nested,
                              Entries{{FORGE, "[[mods]]\nmodId = 'a'\n#" + std::string(3 * 1024 * 1024, 'x')}}}) {
    EXPECT_EQ(carried_by(entries).doubt(), "holds a damaged or oversized descriptor or jar");
  }
  for (const auto& [entries, doubt] : cases)
    EXPECT_EQ(carried_by(entries).doubt(), doubt);
}

// Each is a jar in which Java finds another archive, or another entry, than a reader that takes names as they stand.
TEST(CarriedMods, DoubtAJarThatJavaReadsOtherwise) {
  const auto lamps = fabric_jar("lamps");
  const auto ore = fabric_jar("ore-vision");
  // `listed` goes into the JSON unescaped, so the spelling with backslashes is tried on `stored`,
  // the name in the zip.
  const auto listing = [](const std::string& listed, const std::string& stored) {
    return zip_bytes({{FABRIC, fmt::format(R"({{"id": "bundle", "jars": [{{"file": "{}"}}]}})", listed)},
                      {stored, fabric_jar("ore-vision")}});
  };
  // The name reported is the odd one, whichever side it stands on: for META-INF/jars/x/../ore.jar
  // that is the listed name, as the entry itself is spelt plainly.
  const auto respelt = [](const std::string& name) {
    return fmt::format("holds {}, which Java reads as META-INF/jars/ore.jar", name);
  };
  const std::vector<std::pair<std::string, std::string>> cases{
      {lamps + ore, "holds more than one zip archive"},
      {zip_bytes(fabric_with("outer", {"#!/bin/sh\n" + lamps})), "holds more than one zip archive"},
      {zip_bytes(fabric_with("outer", {lamps + ore})), "holds more than one zip archive"},
      {lamps + "\n", "has bytes after the end of its zip archive"},
      {listing("META-INF/jars/ore.jar", "META-INF/jars/ore.jar/"), respelt("META-INF/jars/ore.jar/")},
      {listing("META-INF/jars/ore.jar", "META-INF//jars/ore.jar"), respelt("META-INF//jars/ore.jar")},
      {listing("META-INF/jars/ore.jar", "/META-INF/jars/ore.jar"), respelt("/META-INF/jars/ore.jar")},
      {listing("META-INF/jars/ore.jar", "./META-INF/jars/ore.jar"), respelt("./META-INF/jars/ore.jar")},
      {listing("META-INF/jars/ore.jar", "META-INF\\jars\\ore.jar"), respelt("META-INF\\jars\\ore.jar")},
      {listing("META-INF/jars/x/../ore.jar", "META-INF/jars/ore.jar"), respelt("META-INF/jars/x/../ore.jar")},
      {zip_bytes({{FABRIC, R"({"id": "lamps"})"}, {"./fabric.mod.json", R"({"id": "ore-vision"})"}}),
       "holds ./fabric.mod.json, which Java reads as fabric.mod.json"},
  };
  for (const auto& [bytes, doubt] : cases)
    EXPECT_EQ(carried_by(bytes).doubt(), doubt) << doubt;

  // Names that nothing here reads may be spelt as their maker liked.
  EXPECT_EQ(carried_by(Entries{{FABRIC, R"({"id": "a"})"}, {"./org/A.class", "a"}, {"x\\y.jar", lamps}}).doubt(),
            std::nullopt);
}

}  // namespace
}  // namespace orvel
