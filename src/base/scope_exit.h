// Clean-up for things that have no owning type of their own.
#pragma once

#include <utility>

namespace orvel {

// Runs `step` when the scope is left, however that happens, unless dismissed. The step must not throw.
template <typename Step>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Step step) : step_(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) step_();
  }

  void dismiss() { armed_ = false; }

 private:
  Step step_;
  bool armed_ = true;
};

}  // namespace orvel
