// Keys and tokens in memory.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

// Overwrites the whole allocation with zeros and empties the string.
void wipe(std::string& text);

// Bytes that are wiped when released. It has no formatter, so it cannot slip into a message.
class Secret {
 public:
  Secret() = default;
  // Takes the bytes over and wipes what they leave behind.
  explicit Secret(std::string&& bytes);
  explicit Secret(std::string_view bytes) : bytes_(bytes) {}
  explicit Secret(const char* text) : bytes_(text) {}
  Secret(const Secret& other) = default;
  Secret(Secret&& other) noexcept : Secret(std::move(other.bytes_)) {}
  Secret& operator=(Secret other) noexcept;
  ~Secret() { wipe(bytes_); }

  const std::string& reveal() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }
  size_t size() const { return bytes_.size(); }

  // Takes the same time wherever the two differ.
  bool operator==(const Secret& other) const;

 private:
  std::string bytes_;
};

}  // namespace orvel
