import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { VirtualGrid } from "./VirtualGrid";

const ROW_PX = 40;
const VIEW_PX = 200;
const items = Array.from({ length: 100 }, (_, index) => `item ${index}`);

/** A scroller 200 pixels tall over rows 40 pixels tall, as a browser would lay them out. */
function layOut(scroller: HTMLElement) {
  Object.defineProperty(scroller, "clientHeight", { value: VIEW_PX });
  Object.defineProperty(scroller, "scrollTop", { value: 0, writable: true });
  vi.spyOn(HTMLElement.prototype, "offsetParent", "get").mockReturnValue(document.body);
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    if (this === scroller) return new DOMRect(0, 0, 500, VIEW_PX);
    if (this.classList.contains("list")) return new DOMRect(0, -scroller.scrollTop, 500, items.length * ROW_PX);
    return new DOMRect(0, 0, 500, ROW_PX);
  });
}

async function scrollTo(scroller: HTMLElement, top: number) {
  scroller.scrollTop = top;
  fireEvent.scroll(scroller);
  await act(() => new Promise((painted) => requestAnimationFrame(painted)));
}

afterEach(() => vi.restoreAllMocks());

test("a row holding the focus stays mounted in its place when scrolled away, until the focus moves on", async () => {
  const { container } = render(
    <div style={{ overflowY: "auto" }}>
      <button type="button">Elsewhere</button>
      <VirtualGrid className="list" items={items} keyOf={(item) => item}>
        {(item) => <button type="button">{item}</button>}
      </VirtualGrid>
    </div>,
  );
  const scroller = container.firstElementChild as HTMLElement;
  layOut(scroller);
  await scrollTo(scroller, 0);
  expect(screen.queryByText("item 20")).toBeNull();

  const focused = screen.getByText("item 3");
  act(() => focused.focus());
  await scrollTo(scroller, 50 * ROW_PX);
  expect(screen.getByText("item 50")).toBeDefined();
  expect(document.activeElement).toBe(focused);
  // Its neighbours stay too, so that Tab and Shift Tab reach them.
  expect(screen.getByText("item 2")).toBeDefined();
  expect(screen.getByText("item 4")).toBeDefined();
  expect(screen.queryByText("item 10")).toBeNull();

  act(() => screen.getByText("Elsewhere").focus());
  expect(screen.queryByText("item 3")).toBeNull();
});

test("a scroll that keeps the same rows in view renders nothing again", async () => {
  const drawn = vi.fn((item: string) => <span>{item}</span>);
  const { container } = render(
    <div style={{ overflowY: "auto" }}>
      <VirtualGrid className="list" items={items} keyOf={(item) => item}>
        {drawn}
      </VirtualGrid>
    </div>,
  );
  const scroller = container.firstElementChild as HTMLElement;
  layOut(scroller);
  await scrollTo(scroller, 10 * ROW_PX + 5);
  drawn.mockClear();

  for (const top of [10 * ROW_PX + 20, 10 * ROW_PX + 35, 10 * ROW_PX + 10]) await scrollTo(scroller, top);
  expect(drawn).not.toHaveBeenCalled();
  await scrollTo(scroller, 12 * ROW_PX);
  expect(screen.getByText("item 18")).toBeDefined();
});
