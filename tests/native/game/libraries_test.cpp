/*
 * Tests how the library list of a version manifest becomes downloads and native archives for a
 * given host. Rules decide whether a library applies, and its coordinate supplies the path and
 * address that the document leaves out. Paths are checked so that they stay below the library
 * folder, and bad coordinates and unsafe paths have separate errors.
 */
#include "game/libraries.h"

#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;

constexpr auto INVALID = MINECRAFT_PATH_TEXTS.invalid_coordinate;
constexpr auto UNSAFE = MINECRAFT_PATH_TEXTS.unsafe_path;

ResolvedLibraries resolve(std::string_view libraries, const GameHost& host = LINUX_HOST) {
  return resolve_version_libraries(parse_record<std::vector<Library>>(libraries), "/libraries", host);
}

std::vector<std::string> urls_of(const ResolvedLibraries& resolved) {
  std::vector<std::string> urls;
  std::ranges::transform(resolved.items, std::back_inserter(urls), &DownloadItem::url);
  return urls;
}

TEST(LibraryRules, TheLastRuleAboutTheHostDecides) {
  // Each case gives the rules, then the answer on Linux and on Windows. An empty list allows; a
  // list in which no rule matches refuses, even if its only rule is a disallow for another system.
  // A features object keeps a rule from matching even when empty, while null counts as absent.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"[]", true, true},
      {R"([{"action":"allow"},{"action":"disallow","os":{"name":"windows"}}])", true, false},
      {R"([{"action":"allow","os":{"name":"windows","arch":"x64"}}])", false, true},
      {R"([{"action":"disallow","os":{"name":"osx"}}])", false, false},
      {R"([{"action":"allow","os":{"arch":"x86"}}])", false, false},
      {R"([{"action":"allow","features":{}}])", false, false},
      {R"([{"action":"allow","features":null}])", true, true},
  };
  for (const auto& [text, on_linux, on_windows] : cases) {
    const auto rules = parse_record<std::vector<LibraryRule>>(text);
    EXPECT_EQ(library_rules_allow(rules, LINUX_HOST), on_linux) << text;
    EXPECT_EQ(library_rules_allow(rules, WINDOWS_HOST), on_windows) << text;
  }
}

TEST(ManifestPaths, CoordinatesBecomeRepositoryPaths) {
  EXPECT_EQ(maven_library_path("a.b:c:1.0"), "a/b/c/1.0/c-1.0.jar");
  // The fourth part is the classifier, the fifth is ignored, and the text after @ replaces jar.
  EXPECT_EQ(maven_library_path("a.b:c:1.0:x:y@zip"), "a/b/c/1.0/c-1.0-x.zip");
  // A classifier passed as an argument takes the place of the one in the coordinate.
  EXPECT_EQ(maven_library_path("a.b:c:1.0:y", "z"), "a/b/c/1.0/c-1.0-z.jar");
  // The last one is cut at @ first, which leaves a:b with no version.
  for (const auto* coordinate : {"a.b:c", "a.b::1.0", "a:b@c:d"})
    EXPECT_FAILS(maven_library_path(coordinate), INVALID) << coordinate;
  // Dots in the group turn into slashes, so .a would give a path that starts with one.
  for (const auto* coordinate : {"a:..:1.0", ".a:b:1", "a:b:1@jar/../.."})
    EXPECT_FAILS(maven_library_path(coordinate), UNSAFE) << coordinate;
}

TEST(ManifestPaths, StayUnderTheirBase) {
  // Dots inside a name are harmless; single dots and doubled slashes fall away and backslashes
  // become slashes.
  EXPECT_EQ(checked_manifest_path("/base", "./a..b\\c//d"), "/base/a..b/c/d");
  // A parent step is refused even where the result would stay below the base, as in a/../b.
  for (const auto* path : {"", "/a", "\\a", "C:a", "a/../b", "a\\..\\..\\b"})
    EXPECT_FAILS(checked_manifest_path("/base", path), UNSAFE) << path;
}

TEST(Libraries, WhatADocumentLeavesOutFollowsFromTheCoordinate) {
  // The first falls back to the standard repository. The second has an empty address, so its own
  // repository is used, without the extra slashes. A library with natives but no download details
  // gets no main jar, and without a repository its native jar is left out too.
  EXPECT_THAT(
      urls_of(resolve(R"([
    {"name":"a:bare:1"},
    {"name":"a:own:1","url":"https://repo.example//","downloads":{"artifact":{"url":""}}},
    {"name":"a:none:1","natives":{}},
    {"name":"a:nowhere:1","natives":{"linux":"natives"}}])")),
      ElementsAre("https://libraries.minecraft.net/a/bare/1/bare-1.jar", "https://repo.example/a/own/1/own-1.jar"));
  // The name is no coordinate, so no path can be made from it.
  EXPECT_FAILS(resolve(R"([{"name":"x","downloads":{"artifact":{"url":"https://a.example/x"}}}])"),
               "The Minecraft manifest has a library without a path.");
  EXPECT_FAILS(resolve(R"([{"name":"a:b:1","url":"http://repo.example"}])"), testing::HasSubstr("require HTTPS"));
}

TEST(Libraries, EachHostGetsItsOwnNatives) {
  const auto* libraries = R"([{
    "name":"a:b:1", "url":"https://repo.example", "extract":{"exclude":["META-INF/"]},
    "natives":{"linux":"penguin","windows":"win-${arch}"},
    "downloads":{"artifact":{"path":"main.jar","url":"https://a.example/main"},
                 "classifiers":{"penguin":{"path":"penguin.jar","url":"https://a.example/penguin"}}}}])";
  const auto on_linux = resolve(libraries);
  EXPECT_THAT(urls_of(on_linux), ElementsAre("https://a.example/main", "https://a.example/penguin"));
  // The exclusions travel with the native jar, so that they are at hand when it is unpacked.
  EXPECT_THAT(on_linux.natives, ElementsAre(testing::FieldsAre("/libraries/penguin.jar", ElementsAre("META-INF/"))));
  // The Windows classifier isn't in the document, so its address is built from the repository and
  // the coordinate, with ${arch} filled in as 64.
  EXPECT_THAT(urls_of(resolve(libraries, WINDOWS_HOST)),
              ElementsAre("https://a.example/main", "https://repo.example/a/b/1/b-1-win-64.jar"));
}

}  // namespace
}  // namespace orvel
