// Minecraft's named binary tags, uncompressed, as far as the launcher needs them: it carries values, and edits none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

enum class NbtType : uint8_t {
  end,
  int8,
  int16,
  int32,
  int64,
  float32,
  float64,
  byte_array,
  string,
  list,
  compound,
  int_array,
  long_array,
};

// A value in its encoded form, with the tags of every compound sorted by name: equal values have equal bytes.
struct NbtTag {
  NbtType type = NbtType::end;
  std::string payload;

  bool operator==(const NbtTag&) const = default;
};

using NbtCompound = std::map<std::string, NbtTag>;

// A whole file. The root's name is ignored, and written empty.
NbtCompound decode_nbt(std::string_view bytes);
std::string encode_nbt(const NbtCompound& root);

// The bytes of a string tag; nothing for any other type.
std::optional<std::string_view> nbt_text(const NbtTag& tag);

// The elements of a list of compounds. Fails for any other value.
std::vector<NbtCompound> nbt_compounds(const NbtTag& list);
NbtTag nbt_list(const std::vector<NbtCompound>& compounds);

}  // namespace orvel
