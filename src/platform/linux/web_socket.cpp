#include "platform/web_socket.h"

#include <libsoup/soup.h>

#include <deque>

#include "base/text.h"
#include "platform/folders.h"
#include "platform/linux/guarded_stream.h"
#include "platform/linux/private_context.h"

namespace orvel {
namespace {

constexpr Duration DROP_PATIENCE = 500ms;
// Limits a message that arrives in several frames. Older versions of libsoup can limit only the single frame.
constexpr const char* TOTAL_SIZE_PROPERTY = "max-total-message-size";

std::string proxy_setting(const char* name) {
  return environment_variable(name).value_or(environment_variable(ascii_upper(name).c_str()).value_or(""));
}

// Null for a direct connection.
ObjectPtr<GProxyResolver> proxy_from_environment() {
  auto proxy = proxy_setting("https_proxy");
  const auto exceptions = replace_all(proxy_setting("no_proxy"), " ", "");
  if (proxy.empty() || exceptions == "*") return nullptr;
  if (!contains(proxy, "://")) proxy.insert(0, "http://");
  const std::unique_ptr<char*, ReleaseWith<g_strfreev>> hosts(g_strsplit(exceptions.c_str(), ",", 0));
  return ObjectPtr<GProxyResolver>(g_simple_proxy_resolver_new(proxy.c_str(), hosts.get()));
}

ObjectPtr<SoupSession> new_session(const WebSocketRequest& request) {
  ObjectPtr<SoupSession> session(soup_session_new_with_options("timeout", 0u, nullptr));
  // Compression would let a small frame grow past the size limit.
  soup_session_remove_feature_by_type(session.get(), SOUP_TYPE_WEBSOCKET_EXTENSION_MANAGER);
  const auto proxy = request.bypass_proxy ? nullptr : proxy_from_environment();
  soup_session_set_proxy_resolver(session.get(), proxy.get());

  const auto trusted = environment_variable("SSL_CERT_FILE");
  if (trusted && request.url.starts_with("wss:")) {
    const auto file = std::filesystem::absolute(*trusted);
    const ObjectPtr<GTlsDatabase> database(call_checked(g_tls_file_database_new, file.c_str()));
    soup_session_set_tls_database(session.get(), database.get());
  }
  return session;
}

ObjectPtr<SoupMessage> new_handshake(const WebSocketRequest& request) {
  ObjectPtr<SoupMessage> message(soup_message_new(SOUP_METHOD_GET, request.url.c_str()));
  if (!message) throw Error("the address is invalid");
  soup_message_add_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
  return message;
}

// Null-terminated, and pointing into the request.
std::vector<char*> protocol_list(const WebSocketRequest& request) {
  std::vector<char*> list;
  for (const auto& protocol : request.protocols)
    list.push_back(const_cast<char*>(protocol.reveal().c_str()));
  list.push_back(nullptr);
  return list;
}

void keep_result(GObject*, GAsyncResult* result, gpointer place) {
  static_cast<ObjectPtr<GAsyncResult>*>(place)->reset(g_object_ref(result));
}

// The handshake's callback runs in the same turn as the connection is made, so none of the connection's sources in
// this thread's context has run yet, and it has read nothing.
void stop_reading(SoupWebsocketConnection* connection) {
  GMainContext* const context = g_main_context_get_thread_default();
  bool has_stopped = false;
  while (GSource* const source = g_main_context_find_source_by_user_data(context, connection)) {
    g_source_destroy(source);
    has_stopped = true;
  }
  if (!has_stopped) throw Error("the connection could not be given a limit on its messages");
}

// The connection that the handshake makes gathers a message of many frames whole, and reads all that has arrived
// before it looks at any of it. This one reads its stream through a guard that ends the connection as soon as a
// frame's header takes its message past the limit.
ObjectPtr<SoupWebsocketConnection> guarded_connection(SoupWebsocketConnection* handshaken, size_t max_message_bytes) {
  stop_reading(handshaken);
  const auto stream = guard_message_size(soup_websocket_connection_get_io_stream(handshaken), max_message_bytes);
  return ObjectPtr<SoupWebsocketConnection>(soup_websocket_connection_new(
      stream.get(), soup_websocket_connection_get_uri(handshaken), SOUP_WEBSOCKET_CONNECTION_CLIENT,
      soup_websocket_connection_get_origin(handshaken), soup_websocket_connection_get_protocol(handshaken), nullptr));
}

bool is_closed(SoupWebsocketConnection* connection) {
  return soup_websocket_connection_get_state(connection) == SOUP_WEBSOCKET_STATE_CLOSED;
}

}  // namespace

class WebSocket::State {
 public:
  State(const WebSocketRequest& request, const Deadline& deadline)
      : max_message_bytes_(request.max_message_bytes), session_(new_session(request)) {
    open(request, deadline);
    connection_ = guarded_connection(handshaken_.get(), max_message_bytes_);
    limit_sizes();
    on_signal(connection(), "message", [this](int type, GBytes* bytes) { take_message(type, bytes); });
  }

  ~State() {
    // Disposing closes the stream in the background, and the descriptor goes only once that has run.
    const SystemClock clock;
    const Deadline patience(clock, DROP_PATIENCE);
    for (auto* const each : {connection_.get(), handshaken_.get()}) {
      if (!each) continue;
      g_object_run_dispose(G_OBJECT(each));
      context.run_until([&] { return is_closed(each); }, patience);
    }
  }

  SoupWebsocketConnection* connection() const { return connection_.get(); }
  bool is_open() const { return !overflowed_ && state() == SOUP_WEBSOCKET_STATE_OPEN; }

  // First, so that everything below is made in it and goes before it.
  PrivateContext context;
  std::deque<std::string> received;

 private:
  SoupWebsocketState state() const { return soup_websocket_connection_get_state(connection()); }

  void open(const WebSocketRequest& request, const Deadline& deadline) {
    const auto handshake = new_handshake(request);
    const ObjectPtr<GCancellable> cancellable(g_cancellable_new());
    ObjectPtr<GAsyncResult> result;
    soup_session_websocket_connect_async(session_.get(), handshake.get(), nullptr, protocol_list(request).data(),
                                         G_PRIORITY_DEFAULT, cancellable.get(), keep_result, &result);
    const auto has_result = [&] { return result != nullptr; };
    if (!context.run_until(has_result, deadline)) {
      g_cancellable_cancel(cancellable.get());
      context.run_until(has_result, Deadline());
    }
    try {
      handshaken_.reset(call_checked(soup_session_websocket_connect_finish, session_.get(), result.get()));
    } catch (const Error& cause) {
      deadline.check();
      if (soup_message_get_status(handshake.get()) != SOUP_STATUS_UNAUTHORIZED) throw;
      throw Error(std::errc::permission_denied, cause.what());
    }
  }

  void limit_sizes() {
    // One more, because some versions refuse a frame of exactly the size they are given.
    const guint64 limit = max_message_bytes_ + 1;
    soup_websocket_connection_set_max_incoming_payload_size(connection(), limit);
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(connection()), TOTAL_SIZE_PROPERTY)) {
      g_object_set(connection(), TOTAL_SIZE_PROPERTY, limit, nullptr);
    }
  }

  void take_message(int type, GBytes* bytes) {
    gsize size = 0;
    const auto* const data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    if (size > max_message_bytes_) overflowed_ = true;
    if (!overflowed_ && type == SOUP_WEBSOCKET_DATA_TEXT) received.emplace_back(data, data + size);
  }

  const size_t max_message_bytes_;
  bool overflowed_ = false;
  ObjectPtr<SoupSession> session_;
  ObjectPtr<SoupWebsocketConnection> handshaken_;
  ObjectPtr<SoupWebsocketConnection> connection_;
};

WebSocket::WebSocket(const WebSocketRequest& request, const Deadline& deadline)
    : state_(std::make_unique<State>(request, deadline)) {}

WebSocket::~WebSocket() = default;

void WebSocket::send(const std::string& text) {
  if (state_->is_open()) soup_websocket_connection_send_text(state_->connection(), text.c_str());
}

std::optional<std::string> WebSocket::receive(const Deadline& deadline) {
  auto& received = state_->received;
  state_->context.run_until([&] { return !received.empty() || !state_->is_open(); }, deadline);
  if (received.empty()) return std::nullopt;
  auto text = std::move(received.front());
  received.pop_front();
  return text;
}

bool WebSocket::has_ended() const {
  return state_->received.empty() && !state_->is_open();
}

uint16_t WebSocket::close_code() const {
  return soup_websocket_connection_get_close_code(state_->connection());
}

}  // namespace orvel
