// Media sessions are MPRIS players on the session bus.
#include "platform/media_session.h"

#include <vector>

#include "base/text.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

constexpr std::string_view PLAYER_NAME_PREFIX = "org.mpris.MediaPlayer2.";
constexpr const char* PLAYER_OBJECT = "/org/mpris/MediaPlayer2";
constexpr const char* PLAYER_INTERFACE = "org.mpris.MediaPlayer2.Player";
constexpr BusMethod LIST_NAMES{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"};
// Used when the deadline's `remaining()` has no value to give.
constexpr Duration USUAL_BUS_PATIENCE = 25s;

struct KeyMethod {
  const char* name;
  // The property by which a player says that it would ignore the call.
  const char* permission;
};

// Whatever is neither next nor previous counts as play/pause.
KeyMethod method_of(MediaKey key) {
  if (key == MediaKey::next) return {"Next", "CanGoNext"};
  if (key == MediaKey::previous) return {"Previous", "CanGoPrevious"};
  return {"PlayPause", "CanPause"};
}

VariantPtr call(const BusMethod& method, GVariant* arguments, const char* reply_type, const Deadline& deadline) {
  return call_session_bus(method, arguments, reply_type, deadline.remaining().value_or(USUAL_BUS_PATIENCE));
}

// A bus reply wraps its values in a tuple, so "(as)" yields the "as" inside. The child comes with
// a reference of its own and may outlive the tuple.
VariantPtr first_child(const VariantPtr& tuple) {
  return VariantPtr(g_variant_get_child_value(tuple.get(), 0));
}

// Null when the key is missing or, if a type is given, when the value has another type.
VariantPtr lookup(const VariantPtr& dictionary, const char* key, const GVariantType* type = nullptr) {
  return VariantPtr(g_variant_lookup_value(dictionary.get(), key, type));
}

std::string text_at(const VariantPtr& dictionary, const char* key) {
  const auto value = lookup(dictionary, key, G_VARIANT_TYPE_STRING);
  return value ? g_variant_get_string(value.get(), nullptr) : "";
}

std::vector<std::string> texts_of(const VariantPtr& list) {
  // Only the array is ours to free; its strings belong to the variant, and the vector copies them.
  const std::unique_ptr<const char*, ReleaseWith<g_free>> texts(g_variant_get_strv(list.get(), nullptr));
  return {texts.get(), texts.get() + g_variant_n_children(list.get())};
}

// The standard asks for a list, but some players give one text.
std::string artist_in(const VariantPtr& metadata) {
  const auto artists = lookup(metadata, "xesam:artist", G_VARIANT_TYPE_STRING_ARRAY);
  return artists ? join(texts_of(artists), ", ") : text_at(metadata, "xesam:artist");
}

// The standard asks for a signed number, but Spotify's lengths are unsigned.
Duration microseconds_at(const VariantPtr& dictionary, const char* key) {
  int64_t count = 0;
  // A failed lookup leaves `count` alone, so a missing key gives 0. An unsigned value of 2^63 or
  // more reads as negative here and is raised to 0 below.
  if (!g_variant_lookup(dictionary.get(), key, "x", &count)) g_variant_lookup(dictionary.get(), key, "t", &count);
  return std::chrono::duration_cast<Duration>(std::chrono::microseconds(std::max<int64_t>(count, 0)));
}

// Fetches all of the player's properties in one call, so that the values used together come from
// the same reply.
VariantPtr player_properties(const std::string& name, const Deadline& deadline) {
  deadline.check();
  const BusMethod get_all{name.c_str(), PLAYER_OBJECT, "org.freedesktop.DBus.Properties", "GetAll"};
  return first_child(call(get_all, g_variant_new("(s)", PLAYER_INTERFACE), "(a{sv})", deadline));
}

}  // namespace

// `name_part` must be in lower case, as only the bus name is lowered: "org.mpris.MediaPlayer2.Foo"
// is compared as "foo".
std::optional<MediaSession> MediaSession::find(std::string_view name_part, const Deadline& deadline) {
  deadline.check();
  // Sorting makes the same player win each time when several match.
  auto names = texts_of(first_child(call(LIST_NAMES, nullptr, "(as)", deadline)));
  // The bus lists them in no particular order.
  std::ranges::sort(names);
  for (const auto& name : names) {
    const auto player = strip_prefix(name, PLAYER_NAME_PREFIX);
    // The full bus name is kept, since later calls are addressed to it.
    if (player && contains(ascii_lower(*player), name_part)) return MediaSession(name);
  }
  return std::nullopt;
}

// Nothing is cached: each call asks the player again. A player without metadata, or with neither
// title nor artist, counts as having no track.
std::optional<SessionTrack> MediaSession::track(const Deadline& deadline) const {
  const auto properties = player_properties(name_, deadline);
  const auto metadata = lookup(properties, "Metadata", G_VARIANT_TYPE_VARDICT);
  if (!metadata) return std::nullopt;
  SessionTrack track{.title = text_at(metadata, "xesam:title"),
                     .artist = artist_in(metadata),
                     .cover_url = text_at(metadata, "mpris:artUrl"),
                     .playing = text_at(properties, "PlaybackStatus") == "Playing",
                     .position = microseconds_at(properties, "Position"),
                     .length = microseconds_at(metadata, "mpris:length")};
  if (track.title.empty() && track.artist.empty()) return std::nullopt;
  return track;
}

// False means that the player refused beforehand and nothing was sent. A failing call is not
// turned into false.
bool MediaSession::press(MediaKey key, const Deadline& deadline) const {
  const auto method = method_of(key);
  // Stays true when the player lacks the property or gives it another type, so the key is then
  // still sent.
  gboolean permitted = TRUE;
  g_variant_lookup(player_properties(name_, deadline).get(), method.permission, "b", &permitted);
  if (!permitted) return false;
  call({name_.c_str(), PLAYER_OBJECT, PLAYER_INTERFACE, method.name}, nullptr, "()", deadline);
  return true;
}

}  // namespace orvel
