// The folders of a profile that hold the player's packs, worlds and backups.
#pragma once

#include "bridge/app_handle.h"
#include "io/files.h"

namespace orvel {

inline constexpr std::string_view RESOURCE_PACKS_FOLDER = "resourcepacks";
inline constexpr std::string_view SAVES_FOLDER = "saves";
inline constexpr std::string_view BACKUPS_FOLDER = "backups";
inline constexpr std::string_view ZIP_SUFFIX = ".zip";

// No walk through a pack or a world goes beyond this many entries.
inline constexpr size_t MAX_CONTENT_ENTRIES = 20'000;

// One of the three folders above, created when missing.
Path content_dir(const AppHandle& app, std::string_view version, std::string_view folder);

bool is_content_name(std::string_view name);
// The entry that a page names. It must be there, directly inside `folder`.
Path content_entry_path(const Path& folder, std::string_view name);

// In any ASCII case. A name that is nothing but the extension has none.
bool has_extension(std::string_view name, std::string_view extension);

// Milliseconds since 1970, as the pages get them: an earlier time is 0.
uint64_t last_modified(const EntryInfo& info);
uint64_t now_millis(const Clock& clock);

// The bytes of all files below `root`. Links are neither followed nor sized.
uint64_t folder_size(const Path& root);
// Never fails: of a tree that is too large or unreadable, the bytes that could be counted.
uint64_t folder_size_so_far(const Path& root);

}  // namespace orvel
