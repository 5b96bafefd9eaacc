/*
 * Wraps an open GIOStream in another one whose input side counts bytes on their way through.
 * Blocking reads arrive at `guarded_read` and polled ones at `guarded_read_nonblocking`; both read
 * from the base stream first and then let `checked` show the bytes to the guard, which may turn
 * the read into an error. Output and closing go to the base connection untouched.
 * `guard_message_size` builds both objects and fills in their fields, which the rest of the code
 * takes for granted.
 */
#include "platform/linux/guarded_stream.h"

#include "platform/linux/message_size_guard.h"

namespace orvel {
namespace {

// `parent` has to stay the first field, since GObject casts between the instance and its parent
// type by address.
struct OrvelGuardedInput {
  GInputStream parent;
  GInputStream* base;
  // A raw pointer, because GObject hands out zeroed memory and runs no C++ constructors or
  // destructors; finalize deletes it.
  MessageSizeGuard* guard;
};
struct OrvelGuardedInputClass {
  GInputStreamClass parent;
};

struct OrvelGuardedConnection {
  GIOStream parent;
  GIOStream* base;
  GInputStream* input;
};
struct OrvelGuardedConnectionClass {
  GIOStreamClass parent;
};

void orvel_guarded_input_pollable_init(GPollableInputStreamInterface* interface);

G_DEFINE_TYPE_WITH_CODE(OrvelGuardedInput, orvel_guarded_input, G_TYPE_INPUT_STREAM,
                        G_IMPLEMENT_INTERFACE(G_TYPE_POLLABLE_INPUT_STREAM, orvel_guarded_input_pollable_init))
G_DEFINE_TYPE(OrvelGuardedConnection, orvel_guarded_connection, G_TYPE_IO_STREAM)

OrvelGuardedInput* as_input(gpointer stream) {
  return G_TYPE_CHECK_INSTANCE_CAST(stream, orvel_guarded_input_get_type(), OrvelGuardedInput);
}

OrvelGuardedConnection* as_connection(gpointer stream) {
  return G_TYPE_CHECK_INSTANCE_CAST(stream, orvel_guarded_connection_get_type(), OrvelGuardedConnection);
}

GPollableInputStream* pollable_base(gpointer stream) {
  return G_POLLABLE_INPUT_STREAM(as_input(stream)->base);
}

// Passes on what was read, or fails once the guard has seen a message grow too large.
gssize checked(gpointer stream, void* buffer, gssize count, GError** error) {
  // The base has already filled in `error` here, would-block included, so it must not be set
  // again.
  if (count < 0) return count;
  const std::span bytes(static_cast<const std::byte*>(buffer), static_cast<size_t>(count));
  // An end of stream (count 0) passes as an empty span. The guard stays overflowed, so once a
  // message was too large later reads that reach this line fail too.
  if (as_input(stream)->guard->take(bytes)) return count;
  g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_MESSAGE_TOO_LARGE, MESSAGE_TOO_LARGE);
  return -1;
}

gssize guarded_read(GInputStream* stream, void* buffer, gsize count, GCancellable* cancellable, GError** error) {
  return checked(stream, buffer, g_input_stream_read(as_input(stream)->base, buffer, count, cancellable, error), error);
}

gssize guarded_read_nonblocking(GPollableInputStream* stream, void* buffer, gsize count, GError** error) {
  // The interface's method is given no cancellable, so there is none to hand on.
  return checked(stream, buffer,
                 g_pollable_input_stream_read_nonblocking(pollable_base(stream), buffer, count, nullptr, error), error);
}

gboolean guarded_can_poll(GPollableInputStream* stream) {
  return g_pollable_input_stream_can_poll(pollable_base(stream));
}

gboolean guarded_is_readable(GPollableInputStream* stream) {
  return g_pollable_input_stream_is_readable(pollable_base(stream));
}

GSource* guarded_create_source(GPollableInputStream* stream, GCancellable* cancellable) {
  GSource* const base = g_pollable_input_stream_create_source(pollable_base(stream), cancellable);
  // The base's source becomes a child that wakes this one, while the callback is given the
  // wrapper, so its next read is still counted. The new source holds its own reference to the
  // child, hence the unref below.
  GSource* const source = g_pollable_source_new_full(stream, base, cancellable);
  g_source_unref(base);
  return source;
}

void orvel_guarded_input_finalize(GObject* object) {
  g_object_unref(as_input(object)->base);
  delete as_input(object)->guard;
  G_OBJECT_CLASS(orvel_guarded_input_parent_class)->finalize(object);
}

void orvel_guarded_input_init(OrvelGuardedInput*) {}

void orvel_guarded_input_class_init(OrvelGuardedInputClass* type) {
  G_OBJECT_CLASS(type)->finalize = orvel_guarded_input_finalize;
  // `read_async` is left to GLib, whose default polls through the interface below when `can_poll`
  // says yes, and otherwise runs `read_fn` on a worker thread.
  G_INPUT_STREAM_CLASS(type)->read_fn = guarded_read;
}

void orvel_guarded_input_pollable_init(GPollableInputStreamInterface* interface) {
  interface->can_poll = guarded_can_poll;
  interface->is_readable = guarded_is_readable;
  interface->create_source = guarded_create_source;
  interface->read_nonblocking = guarded_read_nonblocking;
}

// Callers borrow this pointer and get no reference; the connection keeps the stream alive.
GInputStream* connection_input(GIOStream* stream) {
  return as_connection(stream)->input;
}

GOutputStream* connection_output(GIOStream* stream) {
  return g_io_stream_get_output_stream(as_connection(stream)->base);
}

// GIOStream also closes itself when disposed, so dropping the last reference closes the base as
// well. Dispose comes before finalize, so `base` is still held then.
gboolean connection_close(GIOStream* stream, GCancellable* cancellable, GError** error) {
  return g_io_stream_close(as_connection(stream)->base, cancellable, error);
}

void pass_on_closing(GObject* base, GAsyncResult* result, gpointer task) {
  GError* error = nullptr;
  if (g_io_stream_close_finish(G_IO_STREAM(base), result, &error)) {
    g_task_return_boolean(G_TASK(task), TRUE);
  } else {
    // The task takes over the error, so it is not freed here.
    g_task_return_error(G_TASK(task), error);
  }
  // Gives up the reference from `g_task_new`, which travelled here as the callback's data.
  g_object_unref(task);
}

// Without this, GLib would close the connection on a thread of its own.
void connection_close_async(GIOStream* stream, int priority, GCancellable* cancellable, GAsyncReadyCallback callback,
                            gpointer data) {
  // The task keeps a reference to `stream`, so the wrapper and its base outlive the closing.
  GTask* const task = g_task_new(stream, cancellable, callback, data);
  g_io_stream_close_async(as_connection(stream)->base, priority, cancellable, pass_on_closing, task);
}

gboolean connection_close_finish(GIOStream*, GAsyncResult* result, GError** error) {
  return g_task_propagate_boolean(G_TASK(result), error);
}

void orvel_guarded_connection_finalize(GObject* object) {
  g_object_unref(as_connection(object)->input);
  g_object_unref(as_connection(object)->base);
  G_OBJECT_CLASS(orvel_guarded_connection_parent_class)->finalize(object);
}

void orvel_guarded_connection_init(OrvelGuardedConnection*) {}

void orvel_guarded_connection_class_init(OrvelGuardedConnectionClass* type) {
  G_OBJECT_CLASS(type)->finalize = orvel_guarded_connection_finalize;
  auto* const stream = G_IO_STREAM_CLASS(type);
  stream->get_input_stream = connection_input;
  stream->get_output_stream = connection_output;
  stream->close_fn = connection_close;
  stream->close_async = connection_close_async;
  stream->close_finish = connection_close_finish;
}

}  // namespace

// Reading must start at the first byte of a frame, because the guard takes what it sees first for
// a header. The connection's input must be pollable too for the nonblocking calls to work.
ObjectPtr<GIOStream> guard_message_size(GIOStream* connection, size_t max_message_bytes) {
  auto* const input = as_input(g_object_new(orvel_guarded_input_get_type(), nullptr));
  // The getter only lends its stream, so a reference is added for finalize to release.
  input->base = G_INPUT_STREAM(g_object_ref(g_io_stream_get_input_stream(connection)));
  input->guard = new MessageSizeGuard(max_message_bytes);
  auto* const guarded = as_connection(g_object_new(orvel_guarded_connection_get_type(), nullptr));
  guarded->base = G_IO_STREAM(g_object_ref(connection));
  // Moves the reference from `g_object_new` into the connection, so none is added.
  guarded->input = G_INPUT_STREAM(input);
  return ObjectPtr<GIOStream>(G_IO_STREAM(guarded));
}

}  // namespace orvel
