/*
 * Unpacks an archive entry by entry into an emptied staging folder and then searches that folder
 * for the Java executable, which doubles as the test that the archive held a runtime for this
 * host. `TarReader` places tar entries itself, while the target of a zip entry is worked out here.
 * Failures travel as exceptions past a scope guard that removes the staging folder unless the
 * search has succeeded.
 */
#include "game/runtime_archive.h"

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "io/names.h"
#include "io/tar.h"
#include "io/zip.h"

namespace orvel {
namespace {

// Octal, with one bit each for owner, group and others: mode 0755 has all three, 0644 has none.
constexpr uint32_t EXECUTE_BITS = 0111;
constexpr std::string_view UNREADABLE_ARCHIVE = "Could not read Java runtime archive";
constexpr std::string_view UNSAFE_PATH = "Java runtime archive contains an unsafe path.";

void extract_runtime_tar(File file, const Path& destination) {
  auto archive = with_context(UNREADABLE_ARCHIVE, [&] { return TarReader(std::move(file)); });
  while (const auto entry = with_context("Could not read Java runtime entry", [&] { return archive.next(); })) {
    const bool was_safe =
        with_context("Could not extract Java runtime archive", [&] { return archive.unpack(*entry, destination); });
    // A refused entry ends the extraction instead of being skipped, so a runtime with gaps is not
    // taken for a complete one.
    if (!was_safe) throw Error(UNSAFE_PATH);
  }
}

// A ".." that stays inside the archive is fine here, since no link is ever unpacked from a zip.
Path zip_entry_target(const ZipEntry& entry, const Path& destination) {
  // Normalizing works on the text alone: "jdk\bin/../lib/x" becomes "jdk/lib/x", while "../x"
  // keeps its ".." for the check below.
  const auto name = Path(replace_all(entry.name, "\\", "/")).lexically_normal().generic_string();
  // Entries such as "./" or "jdk/../" normalize to "." and mean the destination itself. A file
  // cannot have that name, so it goes on to the check.
  if (name == "." && entry.is_folder()) return destination;
  const auto relative = safe_relative_path(name);
  if (!relative) throw Error(UNSAFE_PATH);
  return destination / *relative;
}

void extract_zip_file(ZipReader& archive, const ZipEntry& entry, const Path& target) {
  // `zip_entry_target` relies on this refusal: with a link among the folders, the normalized text
  // and the real location could differ.
  if (entry.is_link()) throw Error("Java runtime archive contains an unsupported symbolic link.");
  // A zip may list a file before its folder, or have no entry for the folder.
  with_context("Could not create Java runtime directory", [&] { create_folders(target.parent_path()); });
  with_context("Could not extract Java runtime file", [&] {
    // An entry without a Unix mode counts as 0 and is created as a normal file.
    const bool is_program = (entry.unix_mode.value_or(0) & EXECUTE_BITS) != 0;
    auto file = File::create(target, is_program ? Access::executable : Access::normal);
    archive.extract(entry, file);
  });
}

void extract_runtime_zip(File file, const Path& destination) {
  auto archive = with_context("Java runtime archive is invalid", [&] { return ZipReader(std::move(file)); });
  for (const auto& entry : with_context(UNREADABLE_ARCHIVE, [&] { return archive.entries(); })) {
    const auto target = zip_entry_target(entry, destination);
    if (entry.is_folder()) {
      with_context("Could not extract Java runtime directory", [&] { create_folders(target); });
    } else {
      extract_zip_file(archive, entry, target);
    }
  }
}

}  // namespace

std::optional<Path> find_java_executable(const Path& folder, const GameHost& host) {
  if (!is_folder(folder)) return std::nullopt;
  // Uses a list of pending folders in place of recursion. The folder added last is visited first,
  // so when several match, as "bin" and "jre/bin" can in a Java 8 JDK, the listing order decides
  // which is answered.
  for (std::vector<Path> pending{folder}; !pending.empty();) {
    const auto current = std::move(pending.back());
    pending.pop_back();
    const auto entries = with_context(fmt::format("Could not inspect Java runtime directory {}", current),
                                      [&] { return list_folder(current); });
    for (const auto& entry : entries) {
      if (entry.info.is_folder()) {
        pending.push_back(entry.path);
      } else if (entry.name == host.java_executable && current.filename() == "bin") {
        return entry.path;
      }
    }
  }
  return std::nullopt;
}

Path extract_runtime_archive(const Path& archive, const Path& staging, uint32_t major, const GameHost& host) {
  // Files left by an earlier attempt would mix with the new ones, and the search below could then
  // answer an old executable.
  with_context("Could not clear previous Java extraction", [&] { remove_tree(staging); });
  with_context("Could not prepare Java runtime extraction", [&] { create_folders(staging); });
  // Armed before the archive is opened, so a throw from here on clears the folder until `dismiss`.
  // `attempt` is needed because the guard may run while another exception is on its way.
  ScopeExit discard([&] { attempt([&] { remove_tree(staging); }); });

  auto file = with_context("Could not open Java runtime archive", [&] { return File::open(archive); });
  // Whatever does not end in ".zip" is read as a tar archive; for "jdk.tar.gz" the extension is
  // ".gz".
  if (archive.extension() == ".zip") {
    extract_runtime_zip(std::move(file), staging);
  } else {
    extract_runtime_tar(std::move(file), staging);
  }

  const auto executable = find_java_executable(staging, host);
  if (!executable) throw Error("Java {} downloaded, but its executable was not found.", major);
  discard.dismiss();
  return *executable;
}

}  // namespace orvel
