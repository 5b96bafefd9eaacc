/*
 * Picks single values out of Modrinth's answers, with an empty optional for whatever is absent.
 */
#include "mods/modrinth/records.h"

#include "base/text.h"

namespace orvel {

std::optional<std::string> find_hash(const FileHashes& hashes, const std::string& algorithm) {
  const auto found = hashes.find(algorithm);
  if (found == hashes.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> valid_sha1(const FileHashes& hashes) {
  const auto sha1 = find_hash(hashes, "sha1");
  return sha1 && is_hex(*sha1, SHA1_HEX_LENGTH) ? sha1 : std::nullopt;
}

std::optional<ModrinthFile> ModrinthVersion::main_file() const {
  // `front()` below needs at least one file.
  if (files.empty()) return std::nullopt;
  // Files marked false, true, false give the second; with no mark at all, the first stands in.
  const auto primary = std::ranges::find(files, true, &ModrinthFile::primary);
  return primary == files.end() ? files.front() : *primary;
}

std::optional<ModrinthVersion> parse_first_version(std::string_view body) {
  auto versions = parse_record<std::vector<ModrinthVersion>>(body);
  // An empty list is a valid answer, not an error.
  if (versions.empty()) return std::nullopt;
  return std::move(versions.front());
}

}  // namespace orvel
