/*
 * Starts, feeds and ends the task behind the pages' realtime connection. A start spawns
 * `realtime_task` with a fresh queue and records both as current; a send pushes text into that
 * queue, and a stop signals the task and forgets it. The mutex guards the current connection
 * throughout.
 */
#include "social/realtime.h"

#include "social/realtime_task.h"

namespace orvel {
namespace {

constexpr size_t MAX_OUTGOING_BYTES = 65536;

}  // namespace

void realtime_start(AppHandle& app, Realtime& state, uint32_t id, Channel events) {
  const std::scoped_lock lock(state.mutex);
  // The old run is only asked to stop, not waited for, so it may briefly overlap the new one.
  if (state.current) state.current->stop_signal.request_stop();
  const auto queue = std::make_shared<Outbox>();
  // The task shares ownership of its queue, which therefore outlives a reset of `current`. `app`
  // is held by reference and must outlive the task.
  const auto run = [&app, events, queue](std::stop_token stop) { realtime_task(app, events, stop, *queue); };
  state.current = {.id = id, .stop_signal = app.tasks.spawn("The realtime connection failed", run), .queue = queue};
}

void realtime_send(Realtime& state, const Json& payload) {
  auto text = json_text(payload);
  if (text.size() > MAX_OUTGOING_BYTES || !text_at(payload, "type")) throw Error("Invalid realtime message.");
  const std::scoped_lock lock(state.mutex);
  if (!state.current) return;
  if (!state.current->queue->push(std::move(text))) throw Error("Realtime message queue is unavailable.");
}

void realtime_stop(Realtime& state, uint32_t id) {
  const std::scoped_lock lock(state.mutex);
  if (!state.current || state.current->id != id) return;
  state.current->stop_signal.request_stop();
  state.current.reset();
}

}  // namespace orvel
