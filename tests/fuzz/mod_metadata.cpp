// A jar's descriptor: the first byte picks which one, the rest is its text.
#include "mods/mod_metadata.h"

#include "fuzz_input.h"
#include "mods/carried_mods.h"
#include "mods/jar_entries.h"
#include "support/test_zip.h"

// The input is packed as a jar with a fixed manifest and an icon taken from after the first NUL,
// so that both readers work on a whole archive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvel;
  static constexpr std::array DESCRIPTORS{"fabric.mod.json", "META-INF/mods.toml", "META-INF/neoforge.mods.toml",
                                          "mcmod.info"};
  // Without a first byte there is no descriptor to pick, and `size - 1` below would wrap around.
  if (size == 0) return 0;
  // The remainder keeps the index in range: a first byte of 6 gives 6 % 4 = 2, the NeoForge
  // descriptor.
  const auto* const descriptor = DESCRIPTORS[data[0] % DESCRIPTORS.size()];
  const auto [text, icon] = fuzz::split_at_nul(fuzz::text_of(data + 1, size - 1));
  auto jar = ZipReader::from_bytes(zip_bytes({{descriptor, std::string(text)},
                                              {"META-INF/MANIFEST.MF", "Implementation-Version: 1.0\n"},
                                              {"icon.png", std::string(icon)}}));
  fuzz::refusing([&] { read_mod_metadata(jar); });
  fuzz::refusing([&] { read_carried_mods(jar, ZipEnd::sole); });
  return 0;
}
