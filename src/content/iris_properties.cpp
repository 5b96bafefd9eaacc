/*
 * Parses and rewrites a flat file of key=value lines. Writing reads the stored keys back first and
 * then replaces the whole file, so the keys come out in the map's sorted order.
 */
#include "content/iris_properties.h"

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"

namespace orvel {

IrisProperties read_iris_properties(const Path& path) {
  const auto text =
      with_context("Could not read Iris settings", [&] { return read_text_if_exists(path); }).value_or("");
  IrisProperties properties;
  for (const auto line : split(text, '\n')) {
    // Lines without "=" are skipped, and so are comments. " a = 1 " gives the key "a" and the
    // value "1"; when a key repeats, the last line wins.
    const auto sides = split_once(trim(line), "=");
    if (sides && !sides->first.starts_with('#')) properties[std::string(trim(sides->first))] = trim(sides->second);
  }
  return properties;
}

void write_iris_properties(const Path& path, IrisProperties updates) {
  // A map's merge() takes over only keys that are absent, so the updates win: {a=1} over a stored
  // {a=0, b=2} gives {a=1, b=2}. A failed read throws here, before anything is written.
  updates.merge(read_iris_properties(path));
  std::string text = "# Iris settings (written by the Orvel launcher)\n";
  for (const auto& [key, value] : updates)
    text += fmt::format("{}={}\n", key, value);
  with_context("Could not create Iris settings folder", [&] { create_folders(path.parent_path()); });
  with_context("Could not save Iris settings", [&] { replace_file(path, text); });
}

}  // namespace orvel
