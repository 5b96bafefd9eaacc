/*
 * Turns manifest text into paths and addresses. Local paths pass through `safe_relative_path`, and
 * an expanded Maven coordinate takes the same check before it is handed out.
 */
#include "game/manifest_paths.h"

#include "base/error.h"
#include "base/text.h"
#include "io/names.h"

namespace orvel {

Path checked_manifest_path(const Path& base, std::string_view relative, const ManifestPathTexts& texts) {
  const auto safe = safe_relative_path(replace_all(relative, "\\", "/"));
  if (!safe) throw Error(texts.unsafe_path);
  return base / *safe;
}

std::string maven_library_path(std::string_view coordinate, std::optional<std::string_view> classifier,
                               const ManifestPathTexts& texts) {
  // Without an "@" the extension is "jar". The coordinate "a.b:c:1:d@zip" ends as
  // "a/b/c/1/c-1-d.zip"; a fifth part would be ignored.
  const auto [name, extension] = split_once(coordinate, "@").value_or(std::pair(coordinate, "jar"));
  const auto parts = split(name, ':');
  if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) {
    throw Error(texts.invalid_coordinate);
  }
  if (!classifier && parts.size() > 3) classifier = parts[3];

  const auto group = replace_all(parts[0], ".", "/");
  const auto suffix = classifier ? fmt::format("-{}", *classifier) : "";
  auto path = fmt::format("{0}/{1}/{2}/{1}-{2}{3}.{4}", group, parts[1], parts[2], suffix, extension);
  // Called only for its refusal. The joined result is dropped, and the caller gets the relative
  // text.
  checked_manifest_path({}, path, texts);
  return path;
}

std::string repository_url(std::string_view repository, std::string_view path) {
  return fmt::format("{}/{}", trim_end_of(repository, "/"), path);
}

}  // namespace orvel
