import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { MINUTE } from "@/lib";
import { ChatThread, type ThreadItem } from "./ChatThread";

const item = (index: number): ThreadItem => ({ key: index, body: `message ${index}`, at: index * MINUTE });
const thread = (count: number) => Array.from({ length: count }, (_, index) => item(index));
const bubbles = () => [...document.querySelectorAll(".chat-bubble")].map((bubble) => bubble.textContent);

const frames = () => new Promise((wait) => setTimeout(wait, 100));

/** A view 600 pixels high on a thread of 10,000, scrolled `fromNewest` up from the newest. */
function placeView(view: HTMLElement, fromNewest: number) {
  Object.defineProperties(view, { scrollHeight: { value: 10_000 }, clientHeight: { value: 600 } });
  view.scrollTop = -fromNewest;
}

test("a long chat shows its newest messages at once, and older ones while the view is near them", async () => {
  render(<ChatThread emptyText="" items={thread(1000)} />);
  expect(bubbles()).toHaveLength(30);
  expect(bubbles().at(-1)).toBe("message 999");
  // The one before the first shown is a minute older, so no time goes above it.
  expect(document.querySelectorAll("time")).toHaveLength(0);
  // A view that reaches no further than what is shown gets more after each frame, until it reaches far enough.
  await waitFor(() => expect(bubbles().length).toBeGreaterThan(30));
  const view = screen.getByRole("log").parentElement as HTMLElement;
  placeView(view, 0);
  await frames();
  const shown = bubbles().length;
  await frames();
  expect(bubbles()).toHaveLength(shown);

  placeView(view, 9000);
  fireEvent.scroll(view);
  expect(bubbles()).toHaveLength(shown + 30);
  expect(bubbles()[0]).toBe(`message ${1000 - shown - 30}`);
});

test("a new message formats the time of its own bubble only", () => {
  const items = thread(200);
  const { rerender } = render(<ChatThread emptyText="" items={items} />);
  const asLocale = vi.spyOn(Date.prototype, "toLocaleString");
  // A getter that answers a bound function, as the language has it.
  const formats = Intl.DateTimeFormat.prototype as { readonly format: unknown };
  const asFormat = vi.spyOn(formats, "format", "get");
  rerender(<ChatThread emptyText="" items={[...items.map((old) => ({ ...old })), item(200)]} />);
  expect(asLocale.mock.calls.length + asFormat.mock.calls.length).toBe(1);
  expect(bubbles().at(-1)).toBe("message 200");
});
