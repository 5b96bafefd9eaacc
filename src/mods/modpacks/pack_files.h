// Which of a pack's files a profile gets, and putting them there: all of them or, on a failure, none.
#pragma once

#include "io/staging.h"
#include "mods/mod_fit.h"
#include "mods/mod_list.h"

namespace orvel {

struct PackImportResult {
  std::string name;
  // Installed from downloads, and from the archive itself.
  uint64_t files = 0;
  uint64_t overrides = 0;
  // Files there already, and overrides unfit for the profile or refused.
  uint64_t skipped = 0;
  // The display names of the mods that the policy kept out.
  std::vector<std::string> removed;
  // The file names of the index's files that were refused for any other reason: the pack is not whole without them.
  std::vector<std::string> left_out;
  ModList mods;

  // An override is counted, an index file named.
  void leave_out(std::string_view path, bool is_override);

  void fields(auto& field) {
    field("name", name);
    field("files", files);
    field("overrides", overrides);
    field("skipped", skipped);
    field("removed", removed);
    field("leftOut", left_out);
    field("mods", mods);
  }
};

struct StagedPackFile {
  // From `pack_relative_path`.
  Path relative;
  Path staged;
  bool is_override = false;
};

// By `pack_path_key`.
using StagedPackFiles = std::map<std::string, StagedPackFile>;

// True for a zip archive that describes itself as a resource pack.
bool read_pack_mcmeta(const Path& file);

// A file that is not kept is noted in `result`.
bool keep_pack_file(const StagedPackFile& file, std::string_view profile, const BlockedMods& blocked,
                    PackImportResult& result);

// Replaces nothing, and counts every file in `result`.
void install_pack_files(const Path& profile_dir, const StagedPackFiles& files, PackImportResult& result);

// The last step of writing a pack. Unless `may_replace`, a file that has appeared at the target meanwhile is an error.
void persist_pack(StagedFile& pack, bool may_replace);

}  // namespace orvel
