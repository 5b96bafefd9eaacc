/*
 * Holds an inotify queue for one folder and empties it at each question, so that an answer covers
 * what came since the last one. Once the watch can tell nothing more, a flag that is never reset
 * makes every later answer true.
 */
#include "platform/folder_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

#include "platform/linux/descriptor.h"
#include "platform/linux/system_error.h"

namespace orvel {
namespace {

constexpr uint32_t CHANGES = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// After these, the watch tells nothing more.
constexpr uint32_t ENDS = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW | IN_UNMOUNT;

}  // namespace

struct FolderWatch::State {
  Descriptor events;
  bool ended = false;
};

FolderWatch::FolderWatch(const Path& folder) : state_(std::make_unique<State>()) {
  state_->events = Descriptor(system_call([] { return inotify_init1(IN_NONBLOCK | IN_CLOEXEC); }));
  const auto* const path = system_path(folder);
  // IN_ONLYDIR together with IN_DONT_FOLLOW makes the call fail for a file or a link.
  system_call([&] { return inotify_add_watch(state_->events.get(), path, CHANGES | IN_ONLYDIR | IN_DONT_FOLLOW); });
}

FolderWatch::FolderWatch(FolderWatch&&) noexcept = default;
FolderWatch& FolderWatch::operator=(FolderWatch&&) noexcept = default;
FolderWatch::~FolderWatch() = default;

bool FolderWatch::changed() {
  // Aligned because the events are read in place. The buffer must have room for at least one event
  // with the longest name, or the read fails.
  alignas(inotify_event) std::array<char, 16 * 1024> buffer;
  bool any = false;
  while (true) {
    const auto count = read(state_->events.get(), buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    // Unless the queue is merely empty, nothing can be told any longer.
    if (count < 0 && errno != EAGAIN) state_->ended = true;
    if (count <= 0) break;
    any = true;
    for (ssize_t at = 0; at < count;) {
      const auto* const event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      if (event->mask & ENDS) state_->ended = true;
      // The name after the event takes "len" bytes, padding included, so this lands on the next
      // event.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return any || state_->ended;
}

}  // namespace orvel
