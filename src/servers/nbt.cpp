/*
 * Converts between NBT bytes and maps of tags. NbtReader walks the input recursively and encodes
 * each value again as it goes, so a payload is a normalised byte string that the encoders can
 * append as it stands. Nested compounds pass through a sorted map on the way, which fixes the
 * order of their names. nbt_text and nbt_compounds open a payload again with a new reader.
 */
#include "servers/nbt.h"

#include "base/error.h"
#include "servers/wire.h"

namespace orvel {
namespace {

constexpr size_t MAX_DEPTH = 128;
// Each decoded value costs far more memory than its few bytes in the file: an empty compound is one byte.
constexpr size_t MAX_VALUES = 250'000;
constexpr size_t TEXT_LENGTH_BYTES = 2;
constexpr size_t COUNT_BYTES = 4;

std::string encode_type(NbtType type) {
  return big_endian(static_cast<uint8_t>(type), 1);
}

// The length counts bytes, and its two bytes reach up to 65,535. Names and strings that came
// through the reader fit, as they were read with the same width.
std::string encode_text(std::string_view text) {
  return big_endian(text.size(), TEXT_LENGTH_BYTES).append(text);
}

// An empty list gets the element type `end`, whatever type it declared, so that all empty lists
// compare equal.
std::string encode_list_head(NbtType element, size_t count) {
  return encode_type(count == 0 ? NbtType::end : element) + big_endian(count, COUNT_BYTES);
}

std::string encode_compound(const NbtCompound& compound) {
  std::string bytes;
  for (const auto& [name, tag] : compound)
    bytes.append(encode_type(tag.type)).append(encode_text(name)).append(tag.payload);
  return bytes + encode_type(NbtType::end);
}

class NbtReader {
 public:
  explicit NbtReader(std::string_view bytes) : input_(bytes) {}

  NbtType type() {
    const auto id = input_.big_endian(1);
    // Checked before the cast: the enumerators run without a gap from 0 to 12, so this one
    // comparison covers every unknown id.
    if (id > static_cast<uint8_t>(NbtType::long_array)) throw Error("unknown NBT tag type {}", id);
    return static_cast<NbtType>(id);
  }

  std::string_view text() { return input_.take(input_.big_endian(TEXT_LENGTH_BYTES)); }

  // A negative count reads as a huge one, for which the input is too short.
  size_t count() { return input_.big_endian(COUNT_BYTES); }

  // Starts just behind the compound's type and name, and consumes its closing `end` as well.
  // `depth` is the compound's own; its tags are one deeper.
  NbtCompound compound(size_t depth) {
    NbtCompound tags;
    for (auto next = type(); next != NbtType::end; next = type()) {
      spend(1);
      const std::string name(text());
      // A name that occurs twice keeps its last value.
      tags[name] = {next, payload(next, depth + 1)};
    }
    return tags;
  }

 private:
  std::string payload(NbtType type, size_t depth) {
    // Bounds the recursion: with the root at 0, a value at depth 128 is still read and one at 129
    // is refused.
    if (depth > MAX_DEPTH) throw Error("NBT data is nested too deeply");
    switch (type) {
      case NbtType::int8:
        return number(1);
      case NbtType::int16:
        return number(2);
      case NbtType::int32:
      case NbtType::float32:
        return number(4);
      case NbtType::int64:
      case NbtType::float64:
        return number(8);
      case NbtType::byte_array:
        return array(1);
      case NbtType::int_array:
        return array(4);
      case NbtType::long_array:
        return array(8);
      case NbtType::string:
        return encode_text(text());
      case NbtType::list:
        return list(depth);
      case NbtType::compound:
        return encode_compound(compound(depth));
      // Only a list can lead here, since compound() stops at `end` before it asks for a payload.
      case NbtType::end:
        break;
    }
    throw Error("NBT list has elements without a type");
  }

  std::string number(size_t width) { return std::string(input_.take(width)); }

  std::string array(size_t element_width) {
    const auto length = count();
    // The elements are copied as one block: a length of 3 with a width of 8 takes 24 bytes.
    return big_endian(length, COUNT_BYTES).append(input_.take(length * element_width));
  }

  std::string list(size_t depth) {
    const auto element = type();
    const auto length = count();
    // Charged before the loop, so a list that claims 300,000 elements fails before the first is
    // decoded.
    spend(length);
    auto bytes = encode_list_head(element, length);
    for (size_t index = 0; index < length; ++index)
      bytes += payload(element, depth + 1);
    return bytes;
  }

  void spend(size_t values) {
    if (values > values_left_) throw Error("NBT data holds too many values");
    values_left_ -= values;
  }

  WireReader input_;
  size_t values_left_ = MAX_VALUES;
};

}  // namespace

NbtCompound decode_nbt(std::string_view bytes) {
  // The first of these bytes, 31, would fail below as an unknown tag type; testing here gives a
  // message that names the cause.
  if (bytes.starts_with("\x1f\x8b")) throw Error("NBT data is compressed");
  NbtReader reader(bytes);
  if (reader.type() != NbtType::compound) throw Error("NBT root is not a compound");
  // Moves past the root's name, so that the first tag is read from the right place.
  reader.text();
  return reader.compound(0);
}

std::string encode_nbt(const NbtCompound& root) {
  return encode_type(NbtType::compound) + encode_text("") + encode_compound(root);
}

std::optional<std::string_view> nbt_text(const NbtTag& tag) {
  if (tag.type != NbtType::string) return std::nullopt;
  // The result points into the tag's payload, so it must not outlive the tag.
  return NbtReader(tag.payload).text();
}

std::vector<NbtCompound> nbt_compounds(const NbtTag& list) {
  if (list.type != NbtType::list) throw Error("NBT tag is not a list");
  NbtReader reader(list.payload);
  const auto element = reader.type();
  const auto length = reader.count();
  // An empty list may have any element type, as encode_list_head itself writes `end` for one.
  if (length > 0 && element != NbtType::compound) throw Error("NBT list does not hold compounds");
  std::vector<NbtCompound> compounds;
  while (compounds.size() < length)
    compounds.push_back(reader.compound(0));
  return compounds;
}

NbtTag nbt_list(const std::vector<NbtCompound>& compounds) {
  NbtTag list{NbtType::list, encode_list_head(NbtType::compound, compounds.size())};
  for (const auto& compound : compounds)
    list.payload += encode_compound(compound);
  return list;
}

}  // namespace orvel
