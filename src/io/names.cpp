/*
 * Checks and compares paths component by component. Joining and comparing share one notion of
 * filler, the empty and "." components that carry no meaning.
 */
#include "io/names.h"

#include <vector>

#include "base/text.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;

bool is_filler(std::string_view component) {
  return component.empty() || component == ".";
}

std::vector<Path> components_of(const Path& path) {
  std::vector<Path> components;
  for (const auto& component : path) {
    if (!is_filler(component.string())) components.push_back(component);
  }
  return components;
}

}  // namespace

bool is_child_name(std::string_view name) {
  // Refuses "c:" and "c:x" alike, since on Windows joining a path with a drive can replace the
  // folder.
  const bool has_drive_prefix = name.size() >= 2 && is_ascii_letter(name[0]) && name[1] == ':';
  return !is_filler(name) && name != ".." && !has_drive_prefix && name.find_first_of("/\\\0"sv) == name.npos;
}

std::optional<Path> safe_relative_path(std::string_view path) {
  if (path.starts_with('/')) return std::nullopt;
  Path result;
  for (const auto component : split(path, '/')) {
    if (is_filler(component)) continue;
    // ".." ends up here, so "a/../b" is refused rather than resolved to "b".
    if (!is_child_name(component)) return std::nullopt;
    result /= component;
  }
  // Reached by "", "." and "./", which would name the folder itself.
  if (result.empty()) return std::nullopt;
  return result;
}

bool same_path(const Path& left, const Path& right) {
  return components_of(left) == components_of(right);
}

}  // namespace orvel
