/*
 * Makes a single attempt at a download, with no retry of its own. The response head is checked
 * before a part file is opened, then each piece is counted, written and fed to the digests that
 * the item asks for. Only when the stream has ended are the length and digests compared and the
 * file moved to its destination. Errors are worded by where they arose, in the network or in these
 * steps.
 */
#include "downloads/transfer.h"

#include "base/digest.h"
#include "base/text.h"
#include "io/http.h"
#include "io/staging.h"

namespace orvel {
namespace {

// A large file on a slow line may take long; a server that has gone silent, or sends next to nothing, has failed, and
// the next attempt may fare better.
constexpr Duration STALL_TIMEOUT = 30s;
constexpr uint64_t STALL_BYTES = 1024;

// Redirects are put to `is_download_url`. The client keeps a pointer to `clock`, which must
// therefore outlive it.
HttpClient download_client(const Clock& clock) {
  return HttpClient({.timeout = 1800s,
                     .connect_timeout = 20s,
                     .stall_timeout = STALL_TIMEOUT,
                     .stall_bytes = STALL_BYTES,
                     .clock = &clock,
                     .may_redirect = is_download_url});
}

// A digest that is computed only when there is a value to compare it with.
class ExpectedDigest {
 public:
  // Keeps a reference to `expected`, so the item it belongs to must outlive this object.
  ExpectedDigest(Algorithm algorithm, const std::optional<std::string>& expected) : expected_(expected) {
    if (expected) running_.emplace(algorithm);
  }

  void update(std::string_view bytes) {
    if (running_) running_->update(bytes);
  }
  // True when no digest was expected. The comparison ignores case, since manifests may write hex
  // digits either way.
  bool finish_and_compare() { return !running_ || equals_ignore_case(running_->finish_hex(), *expected_); }

 private:
  const std::optional<std::string>& expected_;
  std::optional<Digest> running_;
};

// `item_` comes first among the members because the digests are initialised from it. It is a
// reference, so the item must stay alive and unchanged until the commit.
class PartFile {
 public:
  explicit PartFile(const DownloadItem& item)
      : item_(item), staged_(with_context("Could not create download file", [&] {
          return StagedFile(item.path, part_file_path(item.path));
        })) {}

  void write(std::string_view bytes) {
    length_ += bytes.size();
    // Checked before writing, so a body that runs too long stops early. With a size of 100 and two
    // pieces of 60 bytes, the second brings the length to 120 and is never written.
    if (item_.size && length_ > *item_.size) throw wrong_length();
    with_context("Could not write download file", [&] { staged_.write(bytes); });
    sha1_.update(bytes);
    sha256_.update(bytes);
  }

  void verify_and_commit() {
    // `write` catches only what is too long; this catches a stream that ended short.
    if (item_.size && length_ != *item_.size) throw wrong_length();
    if (!sha1_.finish_and_compare()) throw Error("Downloaded file failed its SHA-1 integrity check.");
    if (!sha256_.finish_and_compare()) throw Error("Downloaded file failed its SHA-256 integrity check.");
    // Flushing is a step of its own ahead of the commit, so a failure here is reported as such and
    // the destination is not replaced.
    with_context("Could not flush downloaded file", [&] { staged_.file().flush(); });
    with_context("Could not finalize downloaded file", [&] { staged_.commit_unflushed(); });
  }

 private:
  static Error wrong_length() { return Error("Downloaded file size did not match the manifest."); }

  const DownloadItem& item_;
  StagedFile staged_;
  uint64_t length_ = 0;
  ExpectedDigest sha1_{Algorithm::sha1, item_.sha1};
  ExpectedDigest sha256_{Algorithm::sha256, item_.sha256};
};

void check_answer(const HttpResponse& head, const DownloadItem& item) {
  if (!head.ok()) throw Error("Server returned HTTP {}.", head.status);
  const auto announced = head.content_length();
  // A server may leave the length out. The answer then passes, and the bytes are counted against
  // the item's size as they arrive.
  if (item.size && announced && announced != item.size) throw Error("Server returned a file with an unexpected size.");
}

}  // namespace

Path part_file_path(const Path& destination) {
  return Path(destination).replace_extension("download-part");
}

void transfer_file(const DownloadItem& item, std::stop_token stop, const std::function<void(size_t)>& on_bytes,
                   const Clock& clock) {
  // Empty until the head has been accepted, so an error answer creates no part file. It also tells
  // the handler below whether the failure came before or after the body began.
  std::optional<PartFile> part;
  // Our own failures are whole sentences; the network's are bare causes.
  bool is_our_step = false;
  const auto on_head = [&](const HttpResponse& head) {
    // Set on entry and cleared only on a normal return, so an exception from a step leaves it true
    // and passes through the handler unchanged. That includes one thrown by `on_bytes`.
    is_our_step = true;
    check_answer(head, item);
    part.emplace(item);
    is_our_step = false;
  };
  const auto on_data = [&](std::string_view bytes) {
    is_our_step = true;
    part->write(bytes);
    on_bytes(bytes.size());
    is_our_step = false;
  };

  try {
    download_client(clock).stream({.url = item.url, .stop = stop}, {on_head, on_data});
  } catch (const Error& cause) {
    if (is_our_step) throw;
    if (part) throw Error("Download stream failed: {}", cause.what());
    throw Error("Network request failed: {}", cause.what());
  }
  part->verify_and_commit();
}

}  // namespace orvel
