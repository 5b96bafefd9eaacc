// For the page tests. A wait for the page polls until it holds, so a patient limit costs a passing test nothing and
// keeps a busy machine from failing one.
import { configure } from "@testing-library/react";

configure({ asyncUtilTimeout: 5000 });

// jsdom lays nothing out, so nothing it holds ever changes size.
class StillResizeObserver implements ResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}
globalThis.ResizeObserver ??= StillResizeObserver;
