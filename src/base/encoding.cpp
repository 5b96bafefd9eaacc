/*
 * Converts bytes to hex, base64 and percent escapes, and back. Hex and base64 share one pair of
 * bit-shifting routines that are told the alphabet and the bits per digit, 4 or 6; the public
 * functions add case folding and padding around them. Percent escapes use the hex functions for
 * one byte at a time.
 */
#include "base/encoding.h"

#include <array>
#include <cstdint>

#include "base/text.h"

namespace orvel {
namespace {

constexpr std::string_view HEX = "0123456789abcdef";
constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BASE64URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Writes the bytes as digits of `width` bits each, filling the last one with zeros.
std::string to_digits(std::string_view bytes, std::string_view alphabet, int width) {
  const uint32_t mask = (1u << width) - 1;
  std::string text;
  text.reserve(bytes.size() * 8 / width + 3);
  // Only the lowest `held` bits still count; older ones are masked off when a digit is taken and
  // in time shift out at the top.
  uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (held += 8; held >= width; held -= width) {
      text.push_back(alphabet[bits >> (held - width) & mask]);
    }
  }
  // In base64 the byte 0x4D first gives 010011, "T". The 01 left over is filled up to 010000, "Q".
  if (held > 0) text.push_back(alphabet[bits << (width - held) & mask]);
  return text;
}

std::optional<std::string> from_digits(std::string_view text, std::string_view alphabet, int width) {
  std::array<int8_t, 256> values;
  values.fill(-1);
  for (size_t value = 0; value < alphabet.size(); ++value) {
    values[static_cast<unsigned char>(alphabet[value])] = static_cast<int8_t>(value);
  }

  std::string bytes;
  bytes.reserve(text.size() * width / 8);
  uint32_t bits = 0;
  int held = 0;
  for (const unsigned char digit : text) {
    if (values[digit] < 0) return std::nullopt;
    bits = bits << width | values[digit];
    held += width;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<char>(bits >> held));
    }
  }
  // Refuses what to_digits would not write. In base64, "TQ" leaves four zero bits and passes,
  // while "TR" leaves 0001 and fails. A lone hex digit leaves 4 bits, a whole unused digit, and
  // fails too.
  const bool stray_bits = held >= width || (bits & ((1u << held) - 1)) != 0;
  if (stray_bits) return std::nullopt;
  return bytes;
}

}  // namespace

std::string hex_encode(std::string_view bytes) {
  return to_digits(bytes, HEX, 4);
}

std::optional<std::string> hex_decode(std::string_view text) {
  return from_digits(ascii_lower(text), HEX, 4);
}

std::string base64_encode(std::string_view bytes) {
  auto text = to_digits(bytes, BASE64, 6);
  // One byte makes two digits and "=="; two bytes make three and "=". The outer `% 4` keeps a full
  // group from getting four more.
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  const auto digits = trim_end_of(text, "=");
  // The length is checked with its padding, so "TQ" without "==" fails here, and so does "====".
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2) return std::nullopt;
  return from_digits(digits, BASE64, 6);
}

std::string base64url_encode(std::string_view bytes) {
  return to_digits(bytes, BASE64URL, 6);
}

std::string percent_encode(std::string_view bytes, std::string_view keep) {
  std::string text;
  for (const char& byte : bytes) {
    if (is_ascii_alnum(byte) || keep.find(byte) != keep.npos) {
      text.push_back(byte);
    } else {
      text.append("%").append(ascii_upper(hex_encode({&byte, 1})));
    }
  }
  return text;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    // `at + 1` is at most the size, so substr can't throw for a "%" at the very end; it gives a
    // shorter text.
    if (text[at] == '%' && is_hex(text.substr(at + 1, 2), 2)) {
      bytes.append(*hex_decode(text.substr(at + 1, 2)));
      at += 2;
    } else {
      bytes.push_back(text[at]);
    }
  }
  return bytes;
}

}  // namespace orvel
