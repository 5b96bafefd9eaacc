/*
 * Reads a tar stream front to back through libarchive and unpacks one entry at a time. next moves
 * to an entry's header, and unpack pulls that entry's content from the same stream, so it must run
 * before next is called again. Names are checked against the folder as it stands on disk,
 * including links that earlier entries made, before anything is changed there.
 */
#include "io/tar.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>

#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "io/names.h"

namespace orvel {
namespace {

using Kind = TarEntry::Kind;

constexpr size_t CHUNK_SIZE = 64 * 1024;
constexpr uint32_t EXECUTABLE_BITS = 0111;

Error failure_in(archive* reader) {
  const char* const cause = archive_error_string(reader);
  return Error(cause ? cause : "the archive is damaged");
}

std::string text_or_empty(const char* text) {
  return text ? text : "";
}

// A hard link is looked for first, since such an entry can report the type of a regular file as
// well.
Kind kind_of(archive_entry* header) {
  if (archive_entry_hardlink(header)) return Kind::hard_link;
  const auto type = archive_entry_filetype(header);
  if (type == AE_IFREG) return Kind::file;
  if (type == AE_IFDIR) return Kind::folder;
  return type == AE_IFLNK ? Kind::symbolic_link : Kind::other;
}

// True for "./", "/" and an empty name, which stand for the folder itself and leave nothing to
// unpack.
bool names_the_top(std::string_view name) {
  return std::ranges::all_of(split(name, '/'), [](std::string_view part) { return part.empty() || part == "."; });
}

// The name as a path below `folder`, unless the way to it leaves the folder or passes a link.
std::optional<Path> contained_path(const Path& folder, std::string_view name) {
  const auto relative = safe_relative_path(trim_start_of(name, "/"));
  if (!relative) return std::nullopt;
  auto parent = folder;
  for (const auto& part : relative->parent_path()) {
    // The last component is not looked at here: vacated removes a link in that place, and a hard
    // link's target must be a plain file.
    const auto info = inspect_entry(parent /= part);
    if (info && info->is_link()) return std::nullopt;
  }
  return folder / *relative;
}

// A link may climb through the real folders above it, and then only descend: a ".." after another component could
// start from wherever a second link leads.
bool link_stays_inside(const Path& link, std::string_view leads_to) {
  if (leads_to.empty() || leads_to.starts_with('/')) return false;
  const auto parent = link.parent_path();
  auto climbs_left = std::distance(parent.begin(), parent.end());
  for (const auto part : split(leads_to, '/')) {
    if (part.empty() || part == ".") continue;
    // For a link at a/b/link two climbs are allowed: "../../x" counts 2, 1, 0 and passes,
    // "../../../x" falls to -1, and "x/../y" fails because x sets the count to 0.
    climbs_left = part == ".." ? climbs_left - 1 : 0;
    if (climbs_left < 0) return false;
  }
  return true;
}

// Makes room for a new entry. A real folder stays, since links have been judged by it.
const Path& vacated(const Path& path) {
  create_folders(path.parent_path());
  if (!is_plain_folder(path)) remove_entry(path);
  return path;
}

}  // namespace

TarReader::TarReader(File file) : file_(std::move(file)), archive_(archive_read_new(), archive_read_free) {
  auto* const reader = archive_.get();
  archive_read_support_filter_gzip(reader);
  archive_read_support_format_tar(reader);
  // The reader borrows the handle and does not close it, so file_ must stay open while archive_ is
  // in use.
  if (archive_read_open_fd(reader, file_.handle(), CHUNK_SIZE) != ARCHIVE_OK) throw failure_in(reader);
}

std::optional<TarEntry> TarReader::next() {
  archive_entry* header = nullptr;
  const int status = archive_read_next_header(archive_.get(), &header);
  if (status == ARCHIVE_EOF) return std::nullopt;
  // A warning says that a name does not fit the locale; its bytes are passed on as they are.
  if (status != ARCHIVE_OK && status != ARCHIVE_WARN) throw failure_in(archive_.get());

  const auto kind = kind_of(header);
  return TarEntry{.name = text_or_empty(archive_entry_pathname(header)),
                  .kind = kind,
                  .size = static_cast<uint64_t>(archive_entry_size(header)),
                  .mode = archive_entry_perm(header),
                  .link_target = text_or_empty(kind == Kind::hard_link ? archive_entry_hardlink(header)
                                                                       : archive_entry_symlink(header))};
}

bool TarReader::unpack(const TarEntry& entry, const Path& folder) {
  if (names_the_top(entry.name)) return true;
  const auto path = contained_path(folder, entry.name);
  if (!path) return false;

  if (entry.kind == Kind::folder) {
    create_folders(vacated(*path));
  } else if (entry.kind == Kind::file) {
    const bool executable = (entry.mode & EXECUTABLE_BITS) != 0;
    write_content(File::create_new(vacated(*path), executable ? Access::executable : Access::normal));
  } else if (entry.kind == Kind::symbolic_link) {
    // Judged by the link's place relative to the folder, so that the components of the folder's
    // own path do not count as room to climb.
    if (!link_stays_inside(path->lexically_relative(folder), entry.link_target)) return false;
    make_symbolic_link(vacated(*path), entry.link_target);
  } else if (entry.kind == Kind::hard_link) {
    const auto existing = contained_path(folder, entry.link_target);
    if (!existing || !is_plain_file(*existing)) return false;
    // A link to its own name is left alone, since vacating the path would delete the very file to
    // be linked.
    if (*existing != *path) make_hard_link(vacated(*path), *existing);
  }
  return true;
}

void TarReader::write_content(File target) {
  std::array<char, CHUNK_SIZE> buffer;
  // Zero ends the entry and a negative count is a failure, so the sign is checked before the cast
  // to size_t.
  while (const auto count = archive_read_data(archive_.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw failure_in(archive_.get());
    target.write({buffer.data(), static_cast<size_t>(count)});
  }
}

}  // namespace orvel
