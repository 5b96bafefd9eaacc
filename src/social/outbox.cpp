/*
 * Passes messages between threads under one lock. Closing refuses later pushes but leaves what is
 * queued for the next take.
 */
#include "social/outbox.h"

#include <utility>

namespace orvel {

bool Outbox::push(std::string message) {
  const std::scoped_lock lock(mutex_);
  if (closed_ || messages_.size() >= CAPACITY) return false;
  messages_.push_back(std::move(message));
  more_.request_stop();
  return true;
}

Outbox::Batch Outbox::take() {
  const std::scoped_lock lock(mutex_);
  // A stop request cannot be withdrawn, so each batch gets a new source. Swapping it under the
  // same lock as the messages means that a push is either in this batch or signals its token.
  more_ = {};
  return {std::exchange(messages_, {}), more_.get_token()};
}

void Outbox::wake() {
  const std::scoped_lock lock(mutex_);
  more_.request_stop();
}

void Outbox::close() {
  const std::scoped_lock lock(mutex_);
  closed_ = true;
}

}  // namespace orvel
