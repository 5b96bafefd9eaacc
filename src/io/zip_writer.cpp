/*
 * Builds a zip archive with libzip inside a staged file. Adding an entry only registers its name,
 * content source, date and mode; libzip reads the sources and writes the archive when it is closed
 * in `finish`. So `finish` has to come last, and a file passed to `add_file` must stay in place
 * until then. Entries share one fixed date, so the time of packing does not show in them.
 */
#include "io/deflate.h"
#include "io/zip.h"
#include "io/zip_source.h"

namespace orvel {
namespace {

// Unix modes in octal, file type included: a regular file with 0644 and a folder with 0755.
constexpr uint32_t FILE_MODE = 0100644;
constexpr uint32_t FOLDER_MODE = 0040755;
// 1980-01-01: month and day are 1, and years count from 1980.
constexpr uint16_t EARLIEST_DOS_DATE = (1 << 5) | 1;
constexpr size_t END_RECORD_SIZE = 22;
constexpr zip_int64_t WHOLE_FILE = -1;

// libzip reports failure as a negative number. Anything else passes through, so a new entry's
// index can be used directly.
zip_int64_t checked(zip_t* archive, zip_int64_t result) {
  if (result < 0) throw zip_failure(zip_get_error(archive));
  return result;
}

void set_time_and_mode(zip_t* archive, zip_uint64_t index, uint32_t mode) {
  checked(archive, zip_file_set_dostime(archive, index, 0, EARLIEST_DOS_DATE, 0));
  // Zip keeps the Unix mode in the upper 16 bits of the external attributes: 0100644 is 0x81A4 and
  // becomes 0x81A40000.
  checked(archive, zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16));
}

void add_entry(zip_t* archive, const std::string& name, ZipSource content, Compression compression) {
  if (!content) throw zip_failure(zip_get_error(archive));
  const auto index = checked(archive, zip_file_add(archive, name.c_str(), content.get(), ZIP_FL_ENC_GUESS));
  // libzip owns the source only once the entry has been added. Released any earlier, it would leak
  // when `checked` throws.
  content.release();
  set_time_and_mode(archive, index, FILE_MODE);
  checked(archive, compression == Compression::store
                       ? zip_set_file_compression(archive, index, ZIP_CM_STORE, 0)
                       : zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, DEFLATE_LEVEL));
}

// libzip writes nothing for an archive without entries.
std::string empty_archive() {
  std::string end_record = "PK\x05\x06";
  // The signature takes 4 bytes and `resize` fills the other 18 with zeros, so all counts, sizes
  // and offsets read as 0.
  end_record.resize(END_RECORD_SIZE);
  return end_record;
}

}  // namespace

ZipWriter::ZipWriter(StagedFile& target)
    : target_(target), archive_(open_zip(zip_source_writing(target.file()), ZIP_CREATE)) {}

void ZipWriter::add_bytes(const std::string& name, std::string bytes, Compression compression) {
  add_entry(archive_.get(), name, zip_source_holding(std::move(bytes)), compression);
}

void ZipWriter::add_file(const std::string& name, const Path& source, Compression compression) {
  // Not kept open: a world has more files than a process has descriptors.
  const auto size = File::open(source).size();
  // The size read above serves the deflating source alone. A stored file goes through libzip's own
  // file source, from offset 0 to its end.
  auto content = compression == Compression::deflate
                     ? zip_source_deflating(source, size)
                     : ZipSource(zip_source_file(archive_.get(), source.c_str(), 0, WHOLE_FILE), zip_source_free);
  add_entry(archive_.get(), name, std::move(content), compression);
}

void ZipWriter::add_folder(const std::string& name) {
  auto* const archive = archive_.get();
  set_time_and_mode(archive, checked(archive, zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_GUESS)), FOLDER_MODE);
}

void ZipWriter::finish() {
  if (zip_get_num_entries(archive_.get(), 0) == 0) return target_.write(empty_archive());
  // When closing fails, `checked` throws before the release below, so the handle still owns the
  // archive.
  checked(archive_.get(), zip_close(archive_.get()));
  // Closing has freed it.
  archive_.release();
}

}  // namespace orvel
