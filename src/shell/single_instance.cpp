#include "shell/single_instance.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "base/digest.h"
#include "base/json_record.h"
#include "base/unicode.h"
#include "config/identity.h"
#include "io/files.h"
#include "platform/process.h"
#include "shell/main_window.h"

namespace orvel {
namespace {

constexpr std::string_view LINE_END = "\n";
constexpr std::string_view RECEIVED = "\x01";
constexpr size_t MAX_LINE_BYTES = 511;
constexpr Duration PATIENCE = 2s;
constexpr int CONNECT_ATTEMPTS = 30;
constexpr Duration CONNECT_PAUSE = 50ms;
constexpr std::string_view CLAIM_FILE = "instance.lock";
constexpr uint64_t MAX_CLAIM_BYTES = 64 * 1024;

// What the primary's claim says, for later starts.
struct InstanceClaim {
  uint32_t process = 0;
  Path socket;

  void fields(auto& field) {
    field("process", process);
    field("socket", socket);
  }
};

// Where a claim is held, and what it keeps to the one who holds it.
struct ClaimSite {
  Path file;
  std::string keeps;
};

// The data folder is this build's alone; the files of the roaming base (accounts, play time, the game directory) are
// shared with every start that has the same base, whatever its data folder. The primary holds a claim in both: in the
// roaming base, where the data folder is when the desktop's data folder is that base, so that it is one claim then.
std::vector<ClaimSite> claim_sites(const KnownFolders& folders) {
  return {{.file = folders.app_data / CLAIM_FILE, .keeps = fmt::format("the data folder {}", folders.app_data)},
          {.file = folders.roaming / config::IDENTIFIER / CLAIM_FILE,
           .keeps = fmt::format("the roaming folder {}", folders.roaming)}};
}

bool is_same_file(const Path& held, const Path& other) {
  std::error_code error;
  return std::filesystem::equivalent(held, other, error);
}

// The primary holds its claim but has not said where it listens or does not listen yet, has just ended, or has too
// many callers waiting.
bool is_passing(const Error& failure) {
  return failure.is_not_found() || failure.is(std::errc::connection_refused) ||
         failure.is(std::errc::connection_reset) || failure.is(std::errc::resource_unavailable_try_again);
}

void send_line(Socket& primary, const Clock& clock, std::string_view text) {
  primary.write(fmt::format("{}{}", text, LINE_END), Deadline(clock, PATIENCE));
  if (primary.read_exactly(RECEIVED.size(), Deadline(clock, PATIENCE)) != RECEIVED) {
    throw Error("Unexpected Orvel instance response.");
  }
}

void serve_later_start(AppHandle& app, PendingLink& pending, Socket caller, std::stop_token stop) {
  const auto patience = [&] { return Deadline(app.clock, PATIENCE, stop); };
  const auto line = attempt([&] { return caller.read_until(LINE_END, MAX_LINE_BYTES, patience()); });
  if (!line || !is_valid_utf8(*line)) return;

  if (auto link = parse_deep_link(*line)) offer_deep_link(app, pending, *std::move(link));
  attempt([&] {
    caller.write(RECEIVED, patience());
    // The window comes forward once the caller has gone.
    caller.read_some(1, patience());
  });
  restore_main_window(app);
}

// The claim is written after it was taken, so a later start may find it empty or cut short for a moment.
InstanceClaim read_claim(const Path& path) {
  const auto text = read_file(path, MAX_CLAIM_BYTES);
  if (auto claim = attempt([&] { return parse_record<InstanceClaim>(text); })) return *claim;
  throw Error(std::errc::resource_unavailable_try_again, "the running launcher has not said where it listens yet");
}

// The claims that this process holds, or the site of one that another process holds.
using Claims = std::variant<std::vector<File>, ClaimSite>;

Claims hold_claims(const KnownFolders& folders) {
  std::vector<File> held;
  std::vector<Path> held_files;
  for (auto& site : claim_sites(folders)) {
    create_folders(site.file.parent_path());
    if (std::ranges::any_of(held_files, [&](const Path& file) { return is_same_file(file, site.file); })) continue;
    auto claim = File::hold(site.file);
    // Letting go of the claims held so far, as the one who holds this one is the primary.
    if (!claim) return std::move(site);
    held.push_back(*std::move(claim));
    held_files.push_back(site.file);
  }
  return held;
}

void write_claims(std::vector<File>& claims, const Path& socket) {
  const auto text = json_text(InstanceClaim{.process = own_process_id(), .socket = socket});
  for (auto& claim : claims) {
    claim.truncate(0);
    claim.write(text);
  }
}

std::variant<PrimaryInstance, ClaimSite> claim_folders(const KnownFolders& folders) {
  auto claims = hold_claims(folders);
  if (auto* other = std::get_if<ClaimSite>(&claims)) return std::move(*other);
  auto& held = std::get<std::vector<File>>(claims);
  const auto socket = instance_socket_path(folders);
  create_folders(socket.parent_path());
  auto listener = Listener::claim_local(socket);
  if (!listener) throw Error(std::errc::device_or_resource_busy, fmt::format("{} is held by another program", socket));
  write_claims(held, socket);
  return PrimaryInstance(std::move(held), *std::move(listener));
}

void hand_over(const Path& claim, const Clock& clock, std::string_view link_text) {
  auto primary = Socket::connect_local(read_claim(claim).socket);
  send_line(primary, clock, link_text);
}

Error unreachable_primary(const ClaimSite& site, const Error& failure) {
  const auto process = attempt([&] { return read_claim(site.file).process; });
  return Error(failure.code(),
               fmt::format("Orvel already runs with {}{}, but it cannot be reached: {}", site.keeps,
                           process ? fmt::format(" (process {})", *process) : std::string(), failure.what()));
}

}  // namespace

std::optional<PrimaryInstance> hand_over_to_primary(const KnownFolders& folders, Clock& clock,
                                                    std::string_view link_text) {
  for (int attempts = 1;; ++attempts) {
    auto claimed = claim_folders(folders);
    if (auto* primary = std::get_if<PrimaryInstance>(&claimed)) return std::move(*primary);
    const auto& other = std::get<ClaimSite>(claimed);
    try {
      hand_over(other.file, clock, link_text);
      return std::nullopt;
    } catch (const Error& failure) {
      if (!is_passing(failure) || attempts == CONNECT_ATTEMPTS) throw unreachable_primary(other, failure);
    }
    clock.sleep(CONNECT_PAUSE, {});
  }
}

Path instance_socket_path(const KnownFolders& folders) {
  const auto owner = fmt::format("{}:{}", config::IDENTIFIER, folders.app_data.string());
  return folders.runtime / ("OrvelClient-" + digest_hex(Algorithm::sha256, owner));
}

void start_deep_link_server(AppHandle& app, PendingLink& pending, Listener& listener) {
  app.tasks.spawn("Could not receive an Orvel link", [&](std::stop_token stop) {
    try {
      while (true)
        serve_later_start(app, pending, listener.accept(Deadline(stop)), stop);
    } catch (const Error&) {
      if (!stop.stop_requested()) throw;
    }
  });
}

}  // namespace orvel
