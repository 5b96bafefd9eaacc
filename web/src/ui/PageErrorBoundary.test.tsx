import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { PageErrorBoundary } from "./PageErrorBoundary";

test("a page that throws shows the error until it is tried again", () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  let broken = true;
  function Page() {
    if (broken) throw new Error("No such field");
    return "The page";
  }
  render(
    <PageErrorBoundary>
      <Page />
    </PageErrorBoundary>,
  );
  expect(screen.getByRole("alert").textContent).toContain("No such field");
  broken = false;
  fireEvent.click(screen.getByRole("button", { name: "Try again" }));
  expect(document.body.textContent).toBe("The page");
});
