/*
 * Answers questions about paths, reads files, and writes them by way of staged copies. Lookups
 * built on `kind_at` take a failed look for absence. Whole-file reads, copies and digests share
 * `read_chunks`, which holds one chunk at a time. Writers fill a `StagedFile` first, and the
 * commit that ends the call settles whether an existing target is replaced.
 */
#include "io/files.h"

#include <array>

#include "base/error.h"
#include "base/unicode.h"
#include "io/staging.h"

namespace orvel {
namespace {

constexpr size_t CHUNK_SIZE = 64 * 1024;
constexpr uint64_t SMALL_JSON_LIMIT = 1024 * 1024;

// The outer optional is empty when the look failed and the inner one when nothing is there; both
// become the same empty answer. `inspect` decides whether a link is followed.
std::optional<EntryKind> kind_at(const Path& path, decltype(inspect_entry) inspect) {
  const auto info = attempt([&] { return inspect(path); }).value_or(std::nullopt);
  return info ? std::optional(info->kind) : std::nullopt;
}

// Nothing is committed yet: the caller chooses between replacing the target and leaving an
// existing one.
StagedFile staged_content(const Path& path, std::string_view content, Access access) {
  StagedFile staged(path, access);
  staged.write(content);
  return staged;
}

StagedFile staged_copy(const Path& from, const Path& to, Access access) {
  // Opened before staging, so a missing source fails before a temporary file is begun.
  auto source = File::open(from);
  StagedFile staged(to, access);
  read_chunks(source, [&](std::string_view chunk) { staged.write(chunk); });
  return staged;
}

}  // namespace

std::optional<EntryInfo> entry_metadata(const Path& path) {
  const auto info = inspect_entry(path);
  return info && info->is_link() ? std::nullopt : info;
}

bool path_exists(const Path& path) {
  return kind_at(path, inspect_target).has_value();
}

bool is_file(const Path& path) {
  return kind_at(path, inspect_target) == EntryKind::file;
}

bool is_folder(const Path& path) {
  return kind_at(path, inspect_target) == EntryKind::folder;
}

bool is_plain_file(const Path& path) {
  return kind_at(path, inspect_entry) == EntryKind::file;
}

bool is_plain_folder(const Path& path) {
  return kind_at(path, inspect_entry) == EntryKind::folder;
}

bool is_real_folder(const Path& path) {
  const auto info = inspect_entry(path);
  return info && info->is_folder();
}

bool path_taken(const Path& path) {
  return attempt([&] { return inspect_entry(path).has_value(); }).value_or(true);
}

std::vector<FolderEntry> list_folder(const Path& folder) {
  std::vector<FolderEntry> entries;
  // Only a missing folder becomes an empty list; other failures pass. The order is the one that
  // `list_names` gives, as nothing is sorted here.
  for (auto& name : unless_missing([&] { return list_names(folder); }).value_or(std::vector<std::string>())) {
    auto path = folder / name;
    if (const auto info = inspect_entry(path)) entries.push_back({std::move(name), std::move(path), *info});
  }
  return entries;
}

std::vector<FolderEntry> list_folder_sorted(const Path& folder) {
  std::vector<FolderEntry> entries;
  // Keeps a link to a folder from being listed as if it were the folder.
  if (!is_plain_folder(folder)) return entries;
  for (const auto& name : attempt([&] { return list_names(folder); }).value_or(std::vector<std::string>())) {
    const auto info = attempt([&] { return inspect_entry(folder / name); }).value_or(std::nullopt);
    if (info) entries.push_back({name, folder / name, *info});
  }
  return entries;
}

std::string read_file(const Path& path, uint64_t limit) {
  const auto check_size = [&](uint64_t size) {
    if (size > limit) throw Error(std::make_error_code(std::errc::file_too_large));
  };
  auto file = File::open(path);
  const auto size = file.size();
  // Checked before the reservation, so a file known to be too large takes no memory for its
  // content.
  check_size(size);

  // The size is only a hint: the file may be growing, and those under /proc report none.
  std::string content;
  content.reserve(size);
  // Counts what was really read, so a file that grows past `limit` fails too, after at most one
  // chunk too many.
  read_chunks(file, [&](std::string_view chunk) { check_size(content.append(chunk).size()); });
  return content;
}

std::string read_text(const Path& path, uint64_t limit) {
  auto text = read_file(path, limit);
  if (!is_valid_utf8(text)) throw Error(std::errc::illegal_byte_sequence, "the file is not valid UTF-8");
  return text;
}

std::optional<std::string> read_file_if_exists(const Path& path, uint64_t limit) {
  return unless_missing([&] { return read_file(path, limit); });
}

std::optional<std::string> read_text_if_exists(const Path& path, uint64_t limit) {
  return unless_missing([&] { return read_text(path, limit); });
}

Json read_small_json(const Path& path) {
  if (!is_plain_file(path)) return nullptr;
  return attempt([&] { return parse_json(read_file(path, SMALL_JSON_LIMIT)); }).value_or(Json());
}

std::string read_tail(const Path& path, uint64_t count) {
  auto file = File::open(path);
  const auto size = file.size();
  // With `count` at 30, a file of 100 bytes is read from offset 70 and one of 20 bytes from 0.
  // Should the file shrink meanwhile, the last resize cuts off the zeros that were not
  // overwritten.
  std::string tail(std::min(size, count), '\0');
  file.seek(size - tail.size());
  tail.resize(file.read(tail));
  return tail;
}

// A short read is taken for the end: 150,000 bytes arrive as 65,536, 65,536 and 18,928, then the
// loop stops. The buffer is reused, so `take` must not keep the view.
void read_chunks(File& file, const std::function<void(std::string_view)>& take) {
  std::array<char, CHUNK_SIZE> buffer;
  for (size_t count = CHUNK_SIZE; count == CHUNK_SIZE;) {
    count = file.read(buffer);
    if (count > 0) take({buffer.data(), count});
  }
}

std::string file_digest_hex(Algorithm algorithm, const Path& path) {
  auto file = File::open(path);
  Digest running(algorithm);
  read_chunks(file, [&](std::string_view chunk) { running.update(chunk); });
  return running.finish_hex();
}

void replace_file(const Path& path, std::string_view content, Access access) {
  staged_content(path, content, access).commit();
}

bool create_file_once(const Path& path, std::string_view content, Access access) {
  return staged_content(path, content, access).commit_without_replacing();
}

bool copy_without_replacing(const Path& from, const Path& to, Access access) {
  return staged_copy(from, to, access).commit_without_replacing();
}

}  // namespace orvel
