import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { CardErrorBoundary, PageErrorBoundary } from "./PageErrorBoundary";

test.each([
  ["page", PageErrorBoundary],
  ["card", CardErrorBoundary],
])("a %s that throws shows its own error, beside what still works, until it is tried again", (_, Boundary) => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  let broken = true;
  function Part() {
    if (broken) throw new Error("No such field");
    return "The part";
  }
  render(
    <>
      <Boundary>
        <Part />
      </Boundary>
      <button>Play</button>
    </>,
  );
  expect(screen.getByRole("alert").textContent).toContain("No such field");
  screen.getByRole("button", { name: "Play" });
  broken = false;
  fireEvent.click(screen.getByRole("button", { name: "Try again" }));
  expect(document.body.textContent).toBe("The partPlay");
});
