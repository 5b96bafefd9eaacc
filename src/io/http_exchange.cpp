/*
 * Runs one HTTP exchange on the calling thread and hands the answer to a receiver as it arrives. A
 * Transfer borrows a pair of curl handles from a process-wide pool, sets them up from the request
 * and drives them in a poll loop. curl calls back into the Transfer with headers and data, and
 * what a callback throws is stored there until curl has returned. The handles then go back to the
 * pool with their connections, for the next request to use. Turning a redirect's Location into a
 * full address is a separate step that touches no handle.
 */
#include "io/http_exchange.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "base/scope_exit.h"
#include "base/text.h"
#include "io/stall_meter.h"
#include "platform/folders.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;

// Bounds the idle lines only; `take` never waits, so more may be in use at once.
constexpr size_t MAX_IDLE_LINES = 32;
// The longest that a stall or a deadline on the caller's clock goes unnoticed; a stop wakes the
// poll at once.
constexpr int POLL_MS = 1000;

// A multi handle keeps connections alive between transfers, and can be woken by a stop.
struct Line {
  // Declared first and so destroyed last: the easy handle is cleaned up before the multi handle.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

class LinePool {
 public:
  // Never destroyed: a task may still be in a transfer when the process ends.
  static LinePool& instance() {
    static auto* const pool = new LinePool;
    return *pool;
  }

  // The line given back last goes out first, as its connections have idled the shortest. An empty
  // pool answers with a new line.
  Line take() {
    const std::lock_guard lock(mutex_);
    if (idle_.empty()) return {};
    auto line = std::move(idle_.back());
    idle_.pop_back();
    return line;
  }

  void give_back(Line line) {
    // The reset drops options that point into the ending Transfer, such as its body and header
    // list. It leaves live connections open.
    curl_easy_reset(line.easy.get());
    const std::lock_guard lock(mutex_);
    if (idle_.size() < MAX_IDLE_LINES) idle_.push_back(std::move(line));
  }

 private:
  LinePool() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  std::mutex mutex_;
  std::vector<Line> idle_;
};

// A connection attempt that runs out of time counts as `timed_out` too, not as `host_unreachable`.
Error transfer_error(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return {std::errc::timed_out, "the request timed out"};
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return {std::errc::host_unreachable, curl_easy_strerror(code)};
    default:
      return Error(curl_easy_strerror(code));
  }
}

// The `sv` suffix makes the NUL part of the set; a NUL inside the header would otherwise cut it
// short at `c_str`. The pointer lives only as long as `header`.
const char* single_line(const std::string& header) {
  if (header.find_first_of("\r\n\0"sv) != header.npos) throw Error("a request header holds a line break");
  return header.c_str();
}

// For one `run` only, since that moves the response out. The options, request and receiver are
// held by reference and must outlive it.
class Transfer {
 public:
  Transfer(const HttpOptions& options, const HttpRequest& request, const HttpReceiver& receiver)
      : options_(options), request_(request), receiver_(receiver) {}
  // Runs before the members are destroyed, so the handle is reset while the header list it points
  // to still exists.
  ~Transfer() { LinePool::instance().give_back(std::move(line_)); }

  HttpResponse run() {
    set_address();
    set_connection();
    set_content();
    set_headers();
    set(CURLOPT_HEADERFUNCTION, callback<&Transfer::take_header>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, callback<&Transfer::take_data>);
    set(CURLOPT_WRITEDATA, this);

    const auto code = perform();
    // Comes before the code check: after a callback has thrown, curl reports only a write error,
    // which would hide the real cause.
    if (failure_) std::rethrow_exception(failure_);
    if (code != CURLE_OK) throw transfer_error(code);
    // Does nothing if data has arrived. An answer without a body, as to HEAD, is announced only
    // here.
    announce_head();
    return std::move(response_);
  }

 private:
  void set(CURLoption option, auto value) { curl_easy_setopt(line_.easy.get(), option, value); }

  void set_address() {
    const auto url = Url::parse(request_.url);
    if (!url.is_http()) throw Error("the address is not HTTP or HTTPS");
    response_.url = url.text();
    set(CURLOPT_URL, response_.url.c_str());
    set(CURLOPT_PATH_AS_IS, 1L);
    // Redirects are ours to follow (io/http.cpp), under one policy; curl follows none and speaks nothing else.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A proxy's loopback is not ours.
    if (url.is_local()) set(CURLOPT_NOPROXY, "*");
  }

  void set_connection() {
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_BUFFERSIZE, 256L * 1024);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.count()));
    if (const auto file = environment_variable("SSL_CERT_FILE")) set(CURLOPT_CAINFO, file->c_str());
    // curl keeps the parsed certificates between connections only when they all come from one file.
    if (curl_version_info(CURLVERSION_NOW)->cainfo) set(CURLOPT_CAPATH, nullptr);
  }

  void set_content() {
    const auto& method = request_.method;
    if (!is_word(method, 1, method.size())) throw Error("invalid HTTP method");
    set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // CUSTOMREQUEST changes just the word that is sent; NOBODY is what keeps curl from waiting for
    // a body.
    if (method == "HEAD") set(CURLOPT_NOBODY, 1L);
    // These methods send a length even for an empty body. curl does not copy the bytes, and the
    // explicit size lets them contain NULs.
    if (!request_.body.empty() || method == "POST" || method == "PUT" || method == "PATCH") {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
    }
  }

  void set_headers() {
    // A name without a value keeps curl from adding its own; the request's own header of that name is still sent.
    add_header_line("Expect:");
    add_header_line("Content-Type:");
    if (!options_.user_agent.empty()) set(CURLOPT_USERAGENT, single_line(options_.user_agent));
    for (const auto& [name, value] : request_.headers) {
      // In curl's syntax "Name;" sends a header with an empty value, whereas "Name:" would remove
      // it.
      add_header_line(value.empty() ? name + ";" : name + ": " + value);
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void add_header_line(const std::string& line) {
    const auto* const text = single_line(line);
    // Released first because appending to an existing list answers the same head, which `reset`
    // would otherwise free.
    headers_.reset(curl_slist_append(headers_.release(), text));
  }

  CURLcode perform() {
    auto* const multi = line_.multi.get();
    curl_multi_add_handle(multi, line_.easy.get());
    const ScopeExit detach([&] { curl_multi_remove_handle(multi, line_.easy.get()); });
    // Destroyed before `detach` runs, and its destructor waits for a running callback, so no
    // wakeup can reach a multi handle that is back in the pool. If the stop came earlier, the loop
    // is never entered.
    const std::stop_callback wake(request_.stop, [&] { curl_multi_wakeup(multi); });
    while (!request_.stop.stop_requested()) {
      int count = 0;
      if (const auto code = curl_multi_perform(multi, &count); code != CURLM_OK) throw Error(curl_multi_strerror(code));
      // Looked at before the clocks, so a transfer that has just finished counts even when its
      // time is up.
      if (const auto* done = curl_multi_info_read(multi, &count)) return done->data.result;
      if (stall_.is_stalled(clock_.now()) || is_overdue()) return CURLE_OPERATION_TIMEDOUT;
      curl_multi_poll(multi, nullptr, 0, POLL_MS, nullptr);
    }
    throw Error(std::errc::operation_canceled, "the request was cancelled");
  }

  // curl measures the whole exchange on the system's clock; a clock of the caller's is asked as well.
  bool is_overdue() const {
    return options_.clock && options_.timeout > 0ms && clock_.since(started_) > options_.timeout;
  }

  // An exception must not pass through curl's C frames.
  template <void (Transfer::*Take)(std::string_view)>
  static size_t callback(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    try {
      (self.*Take)({bytes, count});
      self.stall_.arrived(count, self.clock_.now());
      return count;
    } catch (...) {
      self.failure_ = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  // Each status line starts a new block, so the headers of an interim answer such as 100 are
  // dropped. The blank line that ends a block has no colon and is passed over.
  void take_header(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      response_.headers.clear();
    } else if (const auto parts = split_once(line, ":")) {
      response_.headers.emplace_back(parts->first, trim_end_of(trim_start_of(parts->second, " \t"), " \t\r\n"));
    }
  }

  void take_data(std::string_view bytes) {
    announce_head();
    receiver_.data(bytes);
  }

  // Status 0 means not yet announced. Waiting for the first data or the end of the transfer
  // ensures that the status is the final one, not an interim one. It is set before `head` is
  // called, so a throw there cannot lead to a second call.
  void announce_head() {
    if (response_.status != 0) return;
    long status = 0;
    curl_easy_getinfo(line_.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    receiver_.head(response_);
  }

  const HttpOptions& options_;
  const HttpRequest& request_;
  const HttpReceiver& receiver_;
  Line line_ = LinePool::instance().take();
  // curl keeps only a pointer to this list, so it must live until the handle is reset.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  SystemClock system_clock_;
  // The order of these members matters: the clock may refer to `system_clock_`, the start is read
  // from the clock, and the stall meter begins at that start.
  const Clock& clock_ = options_.clock ? *options_.clock : system_clock_;
  const Instant started_ = clock_.now();
  StallMeter stall_{options_.stall_timeout, options_.stall_bytes, started_};
  HttpResponse response_;
  std::exception_ptr failure_;
};

}  // namespace

HttpResponse exchange(const HttpOptions& options, const HttpRequest& request, const HttpReceiver& receiver) {
  return Transfer(options, request, receiver).run();
}

Url resolve_location(const std::string& base, const std::string& location) {
  if (auto absolute = Url::try_parse(location)) return *std::move(absolute);
  auto url = Url::parse(base);
  // Tested before the single slash, which would match as well and keep the old host.
  if (location.starts_with("//")) return Url::parse(url.scheme + ":" + location);
  if (location.starts_with('/')) return Url::parse(url.origin() + location);
  // From the path /a/b, "c" leads to /a/c, while "?x=1" keeps the whole path and leads to
  // /a/b?x=1.
  const auto kept = location.starts_with('?') ? url.path : url.path.substr(0, url.path.rfind('/') + 1);
  return Url::parse(url.origin() + kept + location);
}

}  // namespace orvel
