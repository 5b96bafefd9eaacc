// A modpack's index, and the path of every file that it would place.
#include "mods/modpacks/pack_index.h"

#include "fuzz_input.h"
#include "mods/modpacks/pack_path.h"
#include "support/test_zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvel;
  auto archive =
      ZipReader::from_bytes(zip_bytes({{std::string(PACK_INDEX_NAME), std::string(fuzz::text_of(data, size))}}));
  fuzz::refusing([&] {
    const auto index = read_pack_index(archive, "1.20.1-fabric");
    for (const auto& file : index.files) {
      file.is_for_client();
      pack_relative_path(file.path);
    }
  });
  return 0;
}
