/*
 * Builds small jars in memory, reads a mod's id, name, version, description, authors, icon and
 * loader out of them, and compares the whole record. Most tests go through metadata_of, which zips
 * a list of entries and reads it straight back. The cases run over the Fabric, Forge and old Forge
 * descriptors, the fallback from one to the next when a descriptor can't be used, and the icon
 * checks. The last test writes its jars to disk, as the dependency reader takes a path.
 */
#include "mods/mod_metadata.h"

#include "base/text.h"
#include "mods_fixture.h"
#include "support/pictures.h"

namespace orvel {
namespace {

using Entries = std::vector<TestZipEntry>;

constexpr size_t KIB = 1024;
constexpr const char* FABRIC = "fabric.mod.json";
constexpr const char* FORGE = "META-INF/mods.toml";

std::optional<ModMeta> metadata_of(const Entries& entries) {
  auto jar = ZipReader::from_bytes(zip_bytes(entries));
  return read_mod_metadata(jar);
}

std::string repeated(std::string_view text, size_t count) {
  // The pieces are joined with an empty separator, so a character of several bytes such as "é" can
  // be repeated, which std::string's own fill constructor can't do.
  return join(std::vector(count, text), "");
}

TEST(ModMetadata, ReadsFabric) {
  // A numeric version reads as empty and a missing name falls back to the trimmed id. The authors
  // 1 and {} are skipped, and the list stops at four, so "E" is dropped. Only the icon for 32 is
  // usable: its leading slashes are removed and b holds a PNG, while a and c hold plain text.
  auto descriptor = parse_json(R"({"id": " lamps ", "version": 3, "icon": {"16": "a", "32": "//b", "128": "c"},
                                   "authors": ["A", 1, {"name": "B"}, {}, "C", "D", "E"]})");
  // 301 characters of two bytes each come back as 300, so the limit counts characters, not bytes.
  descriptor["description"] = repeated("é", 301);
  EXPECT_THAT(metadata_of({{FABRIC, descriptor.dump()}, {"a", "no"}, {"b", small_png()}, {"c", "no"}}).value(),
              testing::FieldsAre("lamps", "lamps", "", repeated("é", 300), Texts{"A", "B", "C", "D"}, small_png(),
                                 ModLoader::fabric));
}

TEST(ModMetadata, ReadsForgeWithTheManifestVersion) {
  // The comment and the text inside the description both contain modId, and neither may be taken
  // for the key. The date must not stop the parser, although JSON has no such type. Authors are
  // split at commas and cut to four with the empty one counted, and the second [[mods]] table is
  // ignored.
  const auto* const descriptor = R"(
    [[mods]] # modId = "comment"
    "modId" = 'lamps'
    displayName = "Caf\u00e9 Lamps"
    version = "${file.jarVersion}"
    authors = "A, B,, C, D, E"
    released = 2024-01-01
    description = '''
      Warm   light,
      modId = "no"'''
    [[mods]]
    modId = "second")";
  EXPECT_THAT(
      metadata_of({{FORGE, descriptor}, {"META-INF/MANIFEST.MF", "A: b\r\nImplementation-Version:  2.1 \r\n"}}).value(),
      testing::FieldsAre("lamps", "Café Lamps", "2.1", "Warm light, modId = \"no\"", Texts{"A", "B", "", "C"},
                         std::nullopt, ModLoader::forge));
}

TEST(ModMetadata, ReadsOldForge) {
  // A null authorList gives no authors, and the "authors" key isn't used in its place.
  const auto* const descriptor = R"({"modList": [{"modid": "lamps", "authorList": null, "authors": ["unused"]}]})";
  EXPECT_THAT(metadata_of({{"mcmod.info", descriptor}}).value(),
              testing::FieldsAre("lamps", "lamps", "", "", Texts{}, std::nullopt, ModLoader::forge));
}

// As published mods write them: raw line breaks and tabs inside strings, which the loaders accept.
constexpr const char* LOOSE_FABRIC =
    "{\n"
    "  \"schemaVersion\": 1,\n"
    "  \"id\": \"lamps\",\n"
    "  \"version\": \"1.2.0\",\n"
    "  \"description\": \"Warm light.\r\n\tWorks on servers too.\",\n"
    "  \"authors\": [\"Ada\tLovelace\"],\n"
    "  \"depends\": {\"fabricloader\": \">=0.14\", \"core\": \"*\"}\n"
    "}\n";
constexpr const char* LOOSE_OLD_FORGE =
    "[\n"
    "{\n"
    "  \"modid\": \"oldlamps\",\n"
    "  \"name\": \"Old Lamps\",\n"
    "  \"description\": \"Warm light.\n    Second line.\",\n"
    "  \"version\": \"1.0\",\n"
    "  \"mcversion\": \"1.7.10\",\n"
    "  \"authorList\": [\"Ada\"]\n"
    "}\n"
    "]\n";

TEST(ModMetadata, ReadsDescriptorsAsTheLoadersDo) {
  EXPECT_THAT(metadata_of({{FABRIC, LOOSE_FABRIC}}).value(),
              testing::FieldsAre("lamps", "lamps", "1.2.0", "Warm light.\r\n\tWorks on servers too.",
                                 Texts{"Ada\tLovelace"}, std::nullopt, ModLoader::fabric));
  EXPECT_THAT(metadata_of({{"mcmod.info", LOOSE_OLD_FORGE}}).value(),
              testing::FieldsAre("oldlamps", "Old Lamps", "1.0", "Warm light.\n    Second line.", Texts{"Ada"},
                                 std::nullopt, ModLoader::forge));
  // TOML itself allows tabs in strings and line breaks in multi-line ones, which is where real descriptors put them.
  const auto* const toml =
      "[[mods]]\nmodId = \"lamps\"\ndisplayName = \"Warm\tLamps\"\n"
      "description = '''\r\nWarm light.\r\n\tSecond line.\r\n'''\n";
  // In this descriptor the description has its runs of white space folded to single spaces and its
  // ends trimmed, while the display name keeps its tab.
  EXPECT_THAT(metadata_of({{FORGE, toml}}).value(),
              testing::FieldsAre("lamps", "Warm\tLamps", "", "Warm light. Second line.", Texts{}, std::nullopt,
                                 ModLoader::forge));
}

TEST(ModMetadata, TakesTheFirstUsableDescriptor) {
  const std::string fabric = R"({"id": "fabric"})";
  const std::string forge = "[[mods]]\nmodId = 'forge'\n";
  const TestZipEntry neoforge{"META-INF/neoforge.mods.toml", "mods = [{modId = 'neoforge'}]"};
  const TestZipEntry old_forge{"mcmod.info", R"([{"modid": "old"}])"};
  // Fabric wins even when it comes second in the archive. An oversized mods.toml gives way to the
  // NeoForge one, but a malformed mods.toml goes straight on to mcmod.info, even with a good
  // NeoForge descriptor present. The runs of 500,000 brackets or key parts must end in a refusal
  // instead of exhausting the stack.
  const std::vector<std::pair<std::string, Entries>> cases{
      {"fabric", {{FORGE, forge}, {FABRIC, fabric}}},
      {"forge", {{FABRIC, "{"}, {FORGE, forge}, neoforge}},
      {"forge", {{FABRIC, R"({"id": " "})"}, {FORGE, forge}}},
      {"neoforge", {{FORGE, forge + std::string(2048 * KIB, ' ')}, neoforge}},
      {"old", {{FORGE, "[[mods"}, neoforge, old_forge}},
      {"old", {{FORGE, forge + "# \xff"}, old_forge}},
      {"none", {{.name = FABRIC, .content = fabric + std::string(1024 * KIB, ' '), .declared_size = 16}}},
      {"none", {{.name = FABRIC, .content = fabric, .wrong_checksum = true}}},
      {"none", {{FABRIC, repeated("[", 500'000)}}},
      {"none", {{FORGE, "x = " + repeated("[", 500'000)}}},
      {"none", {{FORGE, "[" + repeated("a.", 500'000) + "a]"}}},
      {"none", {{FORGE, "mods = [1]"}, {"mcmod.info", "[7]"}}},
  };
  for (size_t index = 0; const auto& [id, entries] : cases) {
    EXPECT_EQ(metadata_of(entries).value_or(ModMeta{.id = "none"}).id, id) << "case " << index;
    ++index;
  }
}

TEST(ModMetadata, DropsUnusableIcons) {
  const Entries icons{{"a/../icon.png", small_png()},
                      {"huge.png", small_png(256 * KIB)},
                      {"outsized.png", png_declaring_size(20'000, 20'000)},
                      {"text.png", "png"}};
  // Each jar does hold the file that its descriptor names, so the icon is dropped for its path,
  // size or content and not for being absent. The mod itself must still read, or value() throws.
  for (const TestZipEntry& icon : icons) {
    EXPECT_EQ(metadata_of({{FABRIC, Json{{"id", "a"}, {"icon", icon.name}}.dump()}, icon}).value().icon, std::nullopt);
  }
}

TEST(ModMetadata, ReadsRequiredDependenciesAsWritten) {
  const TempDir folder;
  put_file(folder / "fabric.jar", fabric_jar("a", {"lib", "Core"}));
  put_zip(folder / "loose.jar", {{FABRIC, LOOSE_FABRIC}});
  put_file(folder / "broken.jar", "no archive");
  // Only the table named after the mod counts, and in it only entries that say mandatory = true:
  // "silent", without the key, is left out.
  put_zip(folder / "forge.jar", {{FORGE, R"(
    dependencies.other = [{modId = "foreign", mandatory = true}]
    dependencies.a = [{modId = "z", mandatory = true}, {modId = "optional", mandatory = false}, {modId = "silent"},
                      {modId = "B", mandatory = true}])"}});
  EXPECT_EQ(read_mod_dependencies(folder / "fabric.jar", "a"), (Texts{"Core", "lib"}));
  EXPECT_EQ(read_mod_dependencies(folder / "forge.jar", "a"), (Texts{"z", "B"}));
  // Fabric's come in the order of the JSON object's sorted keys, so "core" precedes "fabricloader"
  // although the text has them the other way round. Forge's keep the order of their list.
  EXPECT_EQ(read_mod_dependencies(folder / "loose.jar", "lamps"), (Texts{"core", "fabricloader"}));
  EXPECT_EQ(read_mod_dependencies(folder / "broken.jar", "a"), Texts{});
}

}  // namespace
}  // namespace orvel
