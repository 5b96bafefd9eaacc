// The desktop's INI-like documents. Values are escaped on the way in and unescaped on the way out.
#pragma once

#include <vector>

#include "platform/linux/gobject.h"

namespace orvel {

class KeyFile {
 public:
  explicit KeyFile(std::string_view text = "");

  // Empty when there is none.
  std::string get(const std::string& group, const std::string& key) const;
  std::vector<std::string> groups() const;

  void set(const std::string& group, const std::string& key, const std::string& value);
  // An empty list removes the key.
  void set_list(const std::string& group, const std::string& key, const std::vector<std::string>& values);
  void remove(const std::string& group, const std::string& key);
  void remove_group(const std::string& group);

  std::string text() const;

 private:
  std::unique_ptr<GKeyFile, ReleaseWith<g_key_file_unref>> keys_{g_key_file_new()};
};

// Takes over a list of strings that GLib allocated. Null reads as empty.
std::vector<std::string> take_texts(char** texts);

}  // namespace orvel
