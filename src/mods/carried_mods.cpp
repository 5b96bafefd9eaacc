#include "mods/carried_mods.h"

#include "base/error.h"
#include "base/text.h"
#include "base/unicode.h"
#include "mods/jar_entries.h"

namespace orvel {
namespace {

// Real mods nest libraries two levels deep, and bundle some dozens of them.
constexpr size_t MAX_NESTING_DEPTH = 4;
constexpr size_t MAX_NESTED_JARS = 256;
// All nested jars together, as inflated: a jar within a jar cannot make the reading take more than a mod's worth.
constexpr uint64_t MAX_NESTED_BYTES = 64 * 1024 * 1024;

constexpr std::string_view FORGE_NESTED_LIST = "META-INF/jarjar/metadata.json";
constexpr std::array DESCRIPTORS{FABRIC_DESCRIPTOR, FORGE_DESCRIPTOR, NEOFORGE_DESCRIPTOR, OLD_FORGE_DESCRIPTOR,
                                 FORGE_NESTED_LIST};

using Texts = std::vector<std::string>;

// The name as Java's readers may resolve it: separators of either kind, no empty or "." parts, ".." taking the part
// before it away.
std::string resolved_name(std::string_view name) {
  const auto forward = replace_all(name, "\\", "/");
  std::vector<std::string_view> parts;
  for (const auto part : split(forward, '/')) {
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
  }
  return join(parts, "/");
}

void add_text(std::set<std::string>& ids, const Json& value) {
  if (const auto id = as_text(value); id && !trim(*id).empty()) ids.insert(ascii_lower(trim(*id)));
}

class Walk {
 public:
  CarriedMods take() && { return std::move(found_); }

  // Before the jar is opened, which fails for some of the ways in which an archive can end.
  void note_end(ZipEnd end) {
    if (found_.end == ZipEnd::sole) found_.end = end;
  }

  void read(ZipReader& jar, size_t depth) {
    Texts nested;
    read_fabric(jar, nested);
    read_forge(jar, FORGE_DESCRIPTOR);
    read_forge(jar, NEOFORGE_DESCRIPTOR);
    read_old_forge(jar);
    read_forge_nested_list(jar, nested);
    const auto entries = jar.entries();
    note_doubled(entries, nested);
    note_respelt(entries, nested);
    for (const auto& name : nested)
      read_nested(jar, name, depth + 1);
  }

 private:
  // Only the names read here count, and any jar: some published jars repeat a licence or a class file.
  void note_doubled(const std::vector<ZipEntry>& entries, const Texts& nested) {
    std::set<std::string_view> seen;
    for (const auto& entry : entries) {
      const bool read_here = is_one_of(entry.name, DESCRIPTORS) || is_one_of(entry.name, nested) ||
                             ends_with_ignore_case(entry.name, ".jar");
      if (read_here && !seen.insert(entry.name).second && !found_.doubled) found_.doubled = entry.name;
    }
  }

  // Java's zip file reader finds "x.jar/" for "x.jar", and its zip file system takes "a//x.jar" or "/a/x.jar" for
  // "a/x.jar"; its updates differ on "./", ".." and "\". None of them is read here under its own spelling.
  void note_respelt(const std::vector<ZipEntry>& entries, const Texts& nested) {
    for (const auto& name : nested) {
      if (const auto resolved = resolved_name(name); resolved != name) note_respelt(name, resolved);
    }
    for (const auto& entry : entries) {
      const auto resolved = resolved_name(entry.name);
      const bool read_here = is_one_of(resolved, DESCRIPTORS) || is_one_of(resolved, nested);
      if (resolved != entry.name && read_here) note_respelt(entry.name, resolved);
    }
  }

  void note_respelt(const std::string& name, const std::string& resolved) {
    if (!found_.respelt) found_.respelt = {name, resolved};
  }

  // Nothing when the jar has no such entry. One that is there but cannot be read could hide a mod from this reader
  // alone, since Java's reader does not check an entry against its checksum.
  std::optional<std::string> read_entry(ZipReader& jar, std::string_view name, uint64_t cap) {
    const auto entry = jar.find(name);
    if (!entry) return std::nullopt;
    try {
      return jar.read(*entry, cap);
    } catch (const Error&) {
      found_.unread = true;
      return std::nullopt;
    }
  }

  void read_fabric(ZipReader& jar, Texts& nested) {
    const auto text = read_entry(jar, FABRIC_DESCRIPTOR, MOD_JSON_CAP);
    if (!text) return;
    const auto mod = parse_mod_json_descriptor(*text);
    add_text(found_.ids, member(mod, "id"));
    for (const auto& provided : elements(member(mod, "provides")))
      add_text(found_.ids, provided);
    for (const auto& nested_jar : elements(member(mod, "jars"))) {
      if (const auto file = text_at(nested_jar, "file")) nested.emplace_back(trim_start_of(*file, "/"));
    }
  }

  void read_forge(ZipReader& jar, std::string_view descriptor_name) {
    const auto text = read_entry(jar, descriptor_name, MOD_TOML_CAP);
    if (!text) return;
    const auto descriptor = parse_toml_descriptor(*text);
    for (const auto& mod : elements(member(descriptor, "mods"))) {
      add_text(found_.ids, member(mod, "modId"));
      for (const auto& provided : elements(member(mod, "provides")))
        add_text(found_.ids, provided);
    }
  }

  void read_old_forge(ZipReader& jar) {
    const auto text = read_entry(jar, OLD_FORGE_DESCRIPTOR, MOD_JSON_CAP);
    if (!text) return;
    const auto descriptor = parse_mod_json_descriptor(*text);
    for (const auto& mod : elements(descriptor.is_array() ? descriptor : member(descriptor, "modList")))
      add_text(found_.ids, member(mod, "modid"));
  }

  void read_forge_nested_list(ZipReader& jar, Texts& nested) {
    const auto text = read_entry(jar, FORGE_NESTED_LIST, MOD_JSON_CAP);
    if (!text) return;
    const auto list = parse_json_descriptor(*text);
    for (const auto& nested_jar : elements(member(list, "jars"))) {
      if (const auto path = text_at(nested_jar, "path")) nested.emplace_back(trim_start_of(*path, "/"));
    }
  }

  void read_nested(ZipReader& jar, std::string_view name, size_t depth) {
    const auto entry = jar.find(name);
    if (!entry) return;
    nested_count_ += 1;
    if (depth > MAX_NESTING_DEPTH || nested_count_ > MAX_NESTED_JARS || entry->size > nested_bytes_left_) {
      found_.beyond_bounds = true;
      return;
    }
    auto inner = read_inner(jar, *entry);
    if (inner) read(*inner, depth);
  }

  std::optional<ZipReader> read_inner(ZipReader& jar, const ZipEntry& entry) {
    try {
      auto bytes = jar.read(entry, nested_bytes_left_);
      nested_bytes_left_ -= bytes.size();
      note_end(find_zip_end(bytes));
      return ZipReader::from_bytes(std::move(bytes));
    } catch (const Error& error) {
      (error.is(std::errc::file_too_large) ? found_.beyond_bounds : found_.unread) = true;
      return std::nullopt;
    }
  }

  CarriedMods found_;
  size_t nested_count_ = 0;
  uint64_t nested_bytes_left_ = MAX_NESTED_BYTES;
};

}  // namespace

std::optional<std::string> CarriedMods::doubt() const {
  if (doubled) return fmt::format("holds two entries named {}", *doubled);
  if (end == ZipEnd::joined) return std::string("holds more than one zip archive");
  if (end == ZipEnd::trailing) return std::string("has bytes after the end of its zip archive");
  if (end == ZipEnd::none) return std::string("has no end that Java's zip reader would take");
  if (respelt) return fmt::format("holds {}, which Java reads as {}", respelt->first, respelt->second);
  if (beyond_bounds) return std::string("holds more jars within jars than Orvel can check");
  if (unread) return std::string("holds a damaged or oversized descriptor or jar");
  return std::nullopt;
}

CarriedMods read_carried_mods(ZipReader& jar, ZipEnd end) {
  Walk walk;
  walk.note_end(end);
  walk.read(jar, 0);
  return std::move(walk).take();
}

}  // namespace orvel
