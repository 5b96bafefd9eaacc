/*
 * Writes zip archives by hand from little-endian fields. Each entry adds its header and data to
 * the body and a matching record to the directory; the archive is the body, then the directory,
 * then the end record that says where the directory starts.
 */
#include "support/test_zip.h"

#include "io/gzip.h"
#include "support/test_app.h"

namespace orvel {
namespace {

constexpr size_t GZIP_HEADER_SIZE = 10;
constexpr size_t GZIP_TRAILER_SIZE = 8;
constexpr uint16_t FORMAT_VERSION = 20;
constexpr uint16_t UNIX_SYSTEM = 3 << 8;
constexpr uint16_t UTF8_NAME_FLAG = 1 << 11;
constexpr uint16_t DEFLATE_METHOD = 8;
// The first of January 1980: day in the low five bits, month above them, years since 1980 above
// that.
constexpr uint16_t DOS_DATE = (1 << 5) | 1;

// Low byte first, and higher bits are dropped: 0x1234 becomes 34 12.
std::string u16(size_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string u32(size_t value) {
  return u16(value) + u16(value >> 16);
}

}  // namespace

std::string zip_bytes(const std::vector<TestZipEntry>& entries) {
  std::string body;
  std::string directory;
  for (const auto& entry : entries) {
    // A gzip file holds both things that an entry needs: the deflated bytes, and then their checksum.
    const auto packed = gzip(entry.content);
    // Cuts off both ends: of 30 packed bytes, the 12 after the header are the deflated data.
    const auto deflated = packed.substr(GZIP_HEADER_SIZE, packed.size() - GZIP_HEADER_SIZE - GZIP_TRAILER_SIZE);
    auto checksum = packed.substr(packed.size() - GZIP_TRAILER_SIZE, sizeof(uint32_t));
    if (entry.wrong_checksum) checksum[0] ^= 1;

    const auto facts = u16(FORMAT_VERSION) + u16(UTF8_NAME_FLAG) + u16(DEFLATE_METHOD) + u16(0) + u16(DOS_DATE) +
                       checksum + u32(deflated.size()) + u32(entry.declared_size.value_or(entry.content.size())) +
                       u16(entry.name.size()) + u16(0);
    // `body.size()` is the offset of this entry's own header, so the directory record must be made
    // before the body grows. The Unix mode sits in the upper half of the attributes.
    directory += "PK\x01\x02" + u16(FORMAT_VERSION | (entry.made_on_unix ? UNIX_SYSTEM : 0)) + facts + u16(0) + u32(0) +
                 u32(entry.unix_mode << 16) + u32(body.size()) + entry.name;
    body += "PK\x03\x04" + facts + entry.name + deflated;
  }
  return body + directory + "PK\x05\x06" + u32(0) + u16(entries.size()) + u16(entries.size()) + u32(directory.size()) +
         u32(body.size()) + u16(0);
}

void put_zip(const Path& path, const std::vector<TestZipEntry>& entries) {
  put_file(path, zip_bytes(entries));
}

}  // namespace orvel
