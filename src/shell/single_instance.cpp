#include "shell/single_instance.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "base/digest.h"
#include "base/json_record.h"
#include "base/unicode.h"
#include "config/identity.h"
#include "io/connection_workers.h"
#include "io/files.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "settings/kept_files.h"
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
// Later starts served at once. A start sends its line as soon as it connects, so callers that stay silent give way to
// it rather than keep it waiting.
constexpr size_t MAX_CALLERS = 4;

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

void serve_later_start(AppHandle& app, PendingLink& pending, Socket& caller, const ConnectionWorkers::Heard& heard,
                       std::stop_token stop) {
  const auto patience = [&] { return Deadline(app.clock, PATIENCE, stop); };
  const auto line = attempt([&] { return caller.read_until(LINE_END, MAX_LINE_BYTES, patience()); });
  if (!line || !is_valid_utf8(*line)) return;
  heard();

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

// A folder that the start cannot write in is named, with what the player can do about it.
Error unwritable_folder(const Path& folder, const Error& failure) {
  if (failure.is(std::errc::read_only_file_system) || failure.is(std::errc::permission_denied) ||
      failure.is(std::errc::operation_not_permitted)) {
    return Error(failure.code(), fmt::format("Orvel cannot write in {}: it is read-only. Make it writable for your "
                                             "user, then start Orvel again.",
                                             folder));
  }
  if (failure.is(std::errc::no_space_on_device)) {
    return Error(failure.code(), fmt::format("The disk that holds {} is full. Free some space on it, then start Orvel "
                                             "again.",
                                             folder));
  }
  return failure;
}

template <typename Act>
auto writing_in(const Path& folder, Act&& act) {
  try {
    return act();
  } catch (const Error& failure) {
    throw unwritable_folder(folder, failure);
  }
}

// Every launcher makes its claim a plain file, so a folder or a link under that name is no launcher's claim: it is set
// aside, as a damaged store is, and the start goes on.
void set_aside_unless_plain_file(const Path& file, const Clock& clock) {
  const auto entry = inspect_entry(file);
  if (!entry || entry->is_file()) return;
  if (const auto aside = move_damaged_aside(file, clock.unix_ms()))
    log_line(fmt::format("{} was no plain file, so Orvel set it aside as {}", file, *aside));
}

std::optional<File> hold_claim(const ClaimSite& site, const Clock& clock) {
  const auto folder = site.file.parent_path();
  return writing_in(folder, [&] {
    create_folders(folder);
    set_aside_unless_plain_file(site.file, clock);
    return File::hold(site.file);
  });
}

struct HeldClaim {
  File file;
  Path path;
};

// The claims that this process holds, or the site of one that another process holds.
using Claims = std::variant<std::vector<HeldClaim>, ClaimSite>;

Claims hold_claims(const KnownFolders& folders, const Clock& clock) {
  std::vector<HeldClaim> held;
  for (auto& site : claim_sites(folders)) {
    if (std::ranges::any_of(held, [&](const HeldClaim& claim) { return is_same_file(claim.path, site.file); }))
      continue;
    auto claim = hold_claim(site, clock);
    // Letting go of the claims held so far, as the one who holds this one is the primary.
    if (!claim) return std::move(site);
    held.push_back({.file = *std::move(claim), .path = site.file});
  }
  return held;
}

std::vector<File> write_claims(std::vector<HeldClaim>& claims, const Path& socket) {
  const auto text = json_text(InstanceClaim{.process = own_process_id(), .socket = socket});
  std::vector<File> files;
  for (auto& claim : claims) {
    writing_in(claim.path.parent_path(), [&] {
      claim.file.truncate(0);
      claim.file.write(text);
    });
    files.push_back(std::move(claim.file));
  }
  return files;
}

std::variant<PrimaryInstance, ClaimSite> claim_folders(const KnownFolders& folders, const Clock& clock) {
  auto claims = hold_claims(folders, clock);
  if (auto* other = std::get_if<ClaimSite>(&claims)) return std::move(*other);
  auto& held = std::get<std::vector<HeldClaim>>(claims);
  const auto socket = instance_socket_path(folders);
  writing_in(socket.parent_path(), [&] { create_folders(socket.parent_path()); });
  auto listener = writing_in(socket.parent_path(), [&] { return Listener::claim_local(socket); });
  if (!listener) throw Error(std::errc::device_or_resource_busy, fmt::format("{} is held by another program", socket));
  return PrimaryInstance(write_claims(held, socket), *std::move(listener));
}

void hand_over(const Path& claim, const Clock& clock, std::string_view link_text) {
  auto primary = Socket::connect_local(read_claim(claim).socket);
  send_line(primary, clock, link_text);
}

// Names the link that was not handed over, so that the player still has it.
Error unreachable_primary(const ClaimSite& site, const Error& failure, std::string_view link_text) {
  const auto process = attempt([&] { return read_claim(site.file).process; });
  const auto link = parse_deep_link(link_text)
                        ? fmt::format("; the link {} was not opened, so open it again once Orvel answers", link_text)
                        : std::string();
  return Error(failure.code(),
               fmt::format("Orvel already runs with {}{}, but it cannot be reached: {}{}", site.keeps,
                           process ? fmt::format(" (process {})", *process) : std::string(), failure.what(), link));
}

}  // namespace

std::optional<PrimaryInstance> hand_over_to_primary(const KnownFolders& folders, Clock& clock,
                                                    std::string_view link_text) {
  for (int attempts = 1;; ++attempts) {
    auto claimed = claim_folders(folders, clock);
    if (auto* primary = std::get_if<PrimaryInstance>(&claimed)) return std::move(*primary);
    const auto& other = std::get<ClaimSite>(claimed);
    try {
      hand_over(other.file, clock, link_text);
      return std::nullopt;
    } catch (const Error& failure) {
      if (!is_passing(failure) || attempts == CONNECT_ATTEMPTS) throw unreachable_primary(other, failure, link_text);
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
    ConnectionWorkers callers(MAX_CALLERS, "Could not answer a later start",
                              [&](Socket& caller, const ConnectionWorkers::Heard& heard, std::stop_token own_stop) {
                                serve_later_start(app, pending, caller, heard, own_stop);
                              });
    try {
      while (true) {
        auto caller = listener.accept(Deadline(stop));
        // A thread that cannot be had now may be had after a pause; the caller meanwhile tries again.
        if (!attempt([&] { callers.serve(std::move(caller), stop); })) app.clock.sleep(CONNECT_PAUSE, stop);
      }
    } catch (const Error&) {
      if (!stop.stop_requested()) throw;
    }
  });
}

}  // namespace orvel
