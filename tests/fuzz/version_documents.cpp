// A version's documents as the catalogue serves them: the first byte picks which, the rest is the JSON text.
#include "base/json_record.h"
#include "fuzz_input.h"
#include "game/game_host.h"
#include "game/manifest_paths.h"
#include "game/version_records.h"
#include "launch/launch_documents.h"

namespace {

using namespace orvel;

// The paths that an install derives from the metadata must stay in the game's folder.
void read_metadata(std::string_view text) {
  const auto metadata = parse_record<VersionMetadata>(text);
  const Path libraries = "/game/libraries";
  for (const auto& library : metadata.libraries) {
    fuzz::refusing([&] { checked_manifest_path(libraries, maven_library_path(library.name)); });
    if (library.downloads && library.downloads->artifact && library.downloads->artifact->path) {
      fuzz::refusing([&] { checked_manifest_path(libraries, *library.downloads->artifact->path); });
    }
  }
}

// What a launch reads of the same document, as a generic one.
void read_for_launch(std::string_view text) {
  const LaunchDocuments documents{.metadata = parse_json(text), .loader_profile = nullptr};
  fuzz::refusing([&] { choose_main_class(documents); });
  fuzz::refusing([&] { resolve_assets("/game", documents.metadata); });
  for (const auto& library : elements(member(documents.metadata, "libraries")))
    launch_rules_allow(member(library, "rules"), LINUX_HOST);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto text = fuzz::text_of(data + 1, size - 1);
  fuzz::refusing([&] {
    switch (data[0] % 4) {
      case 0:
        return read_metadata(text);
      case 1:
        return read_for_launch(text);
      case 2:
        return void(parse_record<MojangManifest>(text));
      default:
        return void(parse_record<AssetIndexContents>(text));
    }
  });
  return 0;
}
