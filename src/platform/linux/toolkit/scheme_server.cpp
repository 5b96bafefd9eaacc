/*
 * Answers requests for a custom scheme from a source function. `take` receives a request on the UI
 * thread and posts it to one of the lanes, where the source is called and its result turned into a
 * stream. The outcome is posted back to the UI thread, where `answer` or `refuse` finishes the
 * request and drops the reference that `take` added.
 */
#include "platform/linux/toolkit/scheme_server.h"

#include <gio/gunixinputstream.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "base/tasks.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {
namespace {

// WebKit's objects may be released only on the UI thread, so the reference travels bare and its last user adopts it.
using RequestPtr = ObjectPtr<WebKitURISchemeRequest>;

// An answer's body and what goes with it, made ready off the UI thread.
struct Body {
  ObjectPtr<GInputStream> stream;
  gint64 size = 0;
  std::string mime_type;
};

ObjectPtr<GInputStream> stream_of(std::string content) {
  // WebKit reads the stream after this function has returned, so the text moves to the heap and
  // belongs to the GBytes. The stream holds its own reference to those, and `release` deletes the
  // text when the last one goes.
  auto* kept = new std::string(std::move(content));
  const auto release = [](gpointer text) { delete static_cast<std::string*>(text); };
  const std::unique_ptr<GBytes, ReleaseWith<g_bytes_unref>> bytes(
      g_bytes_new_with_free_func(kept->data(), kept->size(), release, kept));
  return ObjectPtr<GInputStream>(g_memory_input_stream_new_from_bytes(bytes.get()));
}

// Opened here, where only a regular file is opened and nothing waits; the stream reads it as WebKit asks.
Body file_body(const Path& path, std::string mime_type) {
  const auto file = File::open(path);
  // The stream gets a handle of its own, which TRUE makes it close, so it does not depend on how
  // long `file` lives.
  const int handle = dup(file.handle());
  if (handle < 0) throw Error(std::error_code(errno, std::generic_category()));
  return {ObjectPtr<GInputStream>(g_unix_input_stream_new(handle, TRUE)), static_cast<gint64>(file.size()),
          std::move(mime_type)};
}

Body body_of(WebResource resource) {
  if (resource.file) return file_body(*resource.file, std::move(resource.mime_type));
  // Measured before the next line moves the content away.
  const auto size = static_cast<gint64>(resource.content.size());
  return {stream_of(std::move(resource.content)), size, std::move(resource.mime_type)};
}

void answer(RequestPtr request, const Body& body) {
  const ObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(body.stream.get(), body.size));
  webkit_uri_scheme_response_set_content_type(response.get(), body.mime_type.c_str());
  auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  const std::string origin(trim_end_of(APPLICATION_ROOT, "/"));
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", origin.c_str());
  soup_message_headers_append(headers, "Content-Type", body.mime_type.c_str());
  // The response takes ownership of the headers, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request.get(), response.get());
}

void refuse(RequestPtr request, const std::string& reason) {
  auto* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, reason.c_str());
  webkit_uri_scheme_request_finish_error(request.get(), error);
  g_error_free(error);
}

class SchemeServer {
 public:
  SchemeServer(ResourceSource source, size_t lanes) : source_(std::move(source)), lanes_(lanes) {}

  // Called on the UI thread only.
  void take(WebKitURISchemeRequest* request) {
    // Keeps the request alive while a lane works on it.
    g_object_ref(request);
    // With six lanes, requests go to 0, 1, 2, 3, 4, 5 and then 0 again. The path is copied out
    // here, so that the lane itself merely carries the request's pointer.
    auto& lane = lanes_[next_lane_++ % lanes_.size()];
    lane.post([this, request, path = std::string(webkit_uri_scheme_request_get_path(request))] {
      try {
        // Both the source and the opening of a file may throw, and either failure becomes a
        // refusal with the exception's text.
        auto body = std::make_shared<Body>(body_of(source_(path)));
        post_to_ui([request, body] { answer(RequestPtr(request), *body); });
      } catch (const std::exception& cause) {
        post_to_ui([request, reason = std::string(cause.what())] { refuse(RequestPtr(request), reason); });
      }
    });
  }

 private:
  ResourceSource source_;
  std::vector<SerialLane> lanes_;
  size_t next_lane_ = 0;
};

}  // namespace

void serve_scheme(WebKitWebContext* context, const char* scheme, ResourceSource source, size_t lanes) {
  const auto take = [](WebKitURISchemeRequest* request, gpointer server) {
    static_cast<SchemeServer*>(server)->take(request);
  };
  const auto release = [](gpointer server) { delete static_cast<SchemeServer*>(server); };
  // At least one lane, since `take` divides by their number. The server belongs to the
  // registration, which deletes it through `release`.
  webkit_web_context_register_uri_scheme(context, scheme, take,
                                         new SchemeServer(std::move(source), std::max<size_t>(lanes, 1)), release);
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
}

}  // namespace orvel
