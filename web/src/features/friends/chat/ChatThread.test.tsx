import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { MINUTE } from "@/lib";
import { ChatThread, type ThreadItem } from "./ChatThread";

const item = (index: number): ThreadItem => ({ key: index, body: `message ${index}`, at: index * MINUTE });
const thread = (count: number) => Array.from({ length: count }, (_, index) => item(index));
const bubbles = () => [...document.querySelectorAll(".chat-bubble")].map((bubble) => bubble.textContent);

test("a long chat shows its newest messages at once, and older ones as the view nears them", () => {
  render(<ChatThread emptyText="" items={thread(1000)} />);
  expect(bubbles()).toHaveLength(150);
  expect(bubbles().at(-1)).toBe("message 999");
  // The one before the first shown is a minute older, so no time goes above it.
  expect(document.querySelectorAll("time")).toHaveLength(0);

  fireEvent.scroll(screen.getByRole("log").parentElement as HTMLElement);
  expect(bubbles()).toHaveLength(450);
  expect(bubbles()[0]).toBe("message 550");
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
