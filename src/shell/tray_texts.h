// The tray's own words, in the language that the pages were last shown in.
#pragma once

#include <string_view>

namespace orvel {

struct TrayTexts {
  std::string_view open;
  std::string_view friends;
  std::string_view recent_servers;
  std::string_view quit;
  std::string_view hint_title;
  std::string_view hint_body;
};

// English for a language that the pages do not speak.
const TrayTexts& tray_texts(std::string_view language);

}  // namespace orvel
