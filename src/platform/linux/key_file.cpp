/*
 * Wraps GLib's key file parser: text is loaded once by the constructor, changed in place by group
 * and key, and written out again by `text`. Strings and lists that GLib allocates are copied into
 * C++ values and freed on the way.
 */
#include "platform/linux/key_file.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvel {

KeyFile::KeyFile(std::string_view text) {
  // Without these flags, loading and writing back would lose the document's comments and
  // translated keys.
  constexpr auto KEEP_ALL = static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS);
  if (!text.empty()) call_checked(g_key_file_load_from_data, keys_.get(), text.data(), text.size(), KEEP_ALL);
}

std::string KeyFile::get(const std::string& group, const std::string& key) const {
  return take_text(g_key_file_get_string(keys_.get(), group.c_str(), key.c_str(), nullptr));
}

std::vector<std::string> KeyFile::groups() const {
  return take_texts(g_key_file_get_groups(keys_.get(), nullptr));
}

void KeyFile::set(const std::string& group, const std::string& key, const std::string& value) {
  if (!is_valid_utf8(value)) throw Error("{} is not valid UTF-8", utf8_lossy(value));
  g_key_file_set_string(keys_.get(), group.c_str(), key.c_str(), value.c_str());
}

void KeyFile::set_list(const std::string& group, const std::string& key, const std::vector<std::string>& values) {
  // The list {"a", "b"} is stored as "a;b;", with a separator after the last value too.
  values.empty() ? remove(group, key) : set(group, key, join(values, ";") + ";");
}

void KeyFile::remove(const std::string& group, const std::string& key) {
  // A missing key or group is no failure, as the error is not asked for.
  g_key_file_remove_key(keys_.get(), group.c_str(), key.c_str(), nullptr);
}

void KeyFile::remove_group(const std::string& group) {
  g_key_file_remove_group(keys_.get(), group.c_str(), nullptr);
}

std::string KeyFile::text() const {
  return take_text(g_key_file_to_data(keys_.get(), nullptr, nullptr));
}

std::vector<std::string> take_texts(char** texts) {
  const std::unique_ptr<char*, ReleaseWith<g_strfreev>> owned(texts);
  if (!texts) return {};
  // The strings are copied before `owned` frees the originals.
  return {texts, texts + g_strv_length(texts)};
}

}  // namespace orvel
