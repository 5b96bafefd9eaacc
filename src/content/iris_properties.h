// The settings file of the Iris shader mod. It belongs to Iris: keys that the launcher does not set are kept.
#pragma once

#include <map>
#include <string>

#include "base/path.h"

namespace orvel {

using IrisProperties = std::map<std::string, std::string>;

// A missing file is empty.
IrisProperties read_iris_properties(const Path& path);

// Lays `updates` over the stored keys. Comments are not kept.
void write_iris_properties(const Path& path, IrisProperties updates);

}  // namespace orvel
