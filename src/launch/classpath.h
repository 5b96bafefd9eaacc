// Which library files a game starts with, and in which order.
#pragma once

#include <vector>

#include "launch/launch_documents.h"

namespace orvel {

// The version's libraries, then the loader's, each file once. A loader's library replaces the version's of the same
// group and artifact. Fails when a file is missing. The client jar is not included.
std::vector<Path> build_classpath(const Path& game_dir, const LaunchDocuments& documents, const GameHost& host);

}  // namespace orvel
