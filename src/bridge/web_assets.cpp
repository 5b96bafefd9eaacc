/*
 * Answers an address with content and a MIME type, from the compiled-in table or from the disk.
 * Both ways decode the percent-encoding once, then work only with the decoded path. Table entries
 * are unpacked anew for each request, while local files must first pass the scope and, if they are
 * pictures, a check of their bytes.
 */
#include "bridge/web_assets.h"

#include <brotli/decode.h>

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "io/picture_size.h"

namespace orvel {
namespace {

constexpr std::pair<std::string_view, std::string_view> MIME_TYPES[] = {
    {".html", "text/html"},   {".js", "text/javascript"}, {".css", "text/css"},    {".json", "application/json"},
    {".woff2", "font/woff2"}, {".woff", "font/woff"},     {".webp", "image/webp"}, {".png", "image/png"},
    {".jpg", "image/jpeg"},   {".jpeg", "image/jpeg"},    {".gif", "image/gif"},   {".svg", "image/svg+xml"},
};

std::string mime_type_of(std::string_view name) {
  for (const auto& [extension, type] : MIME_TYPES) {
    // The name alone decides, in any ASCII case: "A.PNG" is image/png.
    if (ends_with_ignore_case(name, extension)) return std::string(type);
  }
  return "application/octet-stream";
}

// Every kind of picture but a drawing, which the page draws at the size it shows.
bool is_decoded_whole(std::string_view type) {
  return type.starts_with("image/") && type != "image/svg+xml";
}

std::string decompress(const EmbeddedAsset& asset) {
  std::string content(asset.size, '\0');
  auto size = content.size();
  const auto result =
      BrotliDecoderDecompress(asset.compressed.size(), reinterpret_cast<const uint8_t*>(asset.compressed.data()), &size,
                              reinterpret_cast<uint8_t*>(content.data()));
  // The buffer holds exactly asset.size bytes, so an entry that states too small a size fails here
  // as well.
  if (result != BROTLI_DECODER_RESULT_SUCCESS) throw Error("asset is damaged: {}", asset.path);
  return content;
}

}  // namespace

WebResource embedded_asset(std::span<const EmbeddedAsset> table, std::string_view address_path) {
  const auto path = percent_decode(strip_suffix(address_path, "/").value_or(address_path));
  // For "/mods/" this tries "/mods", "/mods.html", "/mods/index.html", then "/index.html". The
  // type follows the candidate that matched, so the fallback is served as HTML.
  for (const auto& candidate : {path, path + ".html", path + "/index.html", std::string("/index.html")}) {
    const auto found = std::ranges::find(table, candidate, &EmbeddedAsset::path);
    if (found != table.end()) return {decompress(*found), mime_type_of(candidate)};
  }
  throw Error("asset not found: {}", path);
}

WebResource local_asset(const AssetScope& scope, std::string_view address_path) {
  const auto path = percent_decode(strip_prefix(address_path, "/").value_or(address_path));
  // Judges the same decoded text that read_file opens; the encoded form could name something else.
  if (!scope.is_allowed(path)) throw Error("asset not allowed: {}", path);
  auto content = read_file(path);
  auto type = mime_type_of(path);
  if (is_decoded_whole(type) && !is_showable_picture(content)) throw Error("picture cannot be shown: {}", path);
  return {std::move(content), std::move(type)};
}

}  // namespace orvel
