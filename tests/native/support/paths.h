// Whether a path lies within a folder, as the tests ask it.
#pragma once

#include <algorithm>
#include <vector>

#include "base/path.h"

namespace orvel {

// True when `path` is `folder` or lies below it, going by their components alone.
inline bool is_inside(const Path& path, const Path& folder) {
  const auto components = [](const Path& whole) {
    std::vector<Path> kept;
    for (const auto& component : whole.lexically_normal()) {
      if (!component.empty() && component != ".") kept.push_back(component);
    }
    return kept;
  };
  const auto inner = components(path);
  const auto outer = components(folder);
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

}  // namespace orvel
