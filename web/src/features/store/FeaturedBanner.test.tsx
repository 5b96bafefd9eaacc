import { act, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { standInViewer, viewersMade } from "@/shared/stage/testing";
import type { Cosmetic } from "@/service";
import { FeaturedBanner } from "./FeaturedBanner";

vi.mock("@/shared/stage/viewer");
vi.mock("@/shared/stage/loadImage", () => ({ loadImage: () => new Promise(() => {}) }));

function item(id: string, category: Cosmetic["category"]): Cosmetic {
  return {
    ...{ id, name: id, description: "", category, rarity: "epic", price: 400, preview: "", model: "", texture: "" },
    ...{ isNew: false, animated: false, owned: false, plusOnly: false, purchasable: true, featured: true },
  };
}

afterEach(() => {
  vi.clearAllMocks();
  document.documentElement.className = "";
  vi.useRealTimers();
});

it("with motion reduced, stands the player with its back to the viewer so that a featured cape shows, and stays on it", () => {
  vi.useFakeTimers();
  document.documentElement.classList.add("reduce-motion");
  const viewer = standInViewer();
  render(<FeaturedBanner items={[item("ember-cape", "cape"), item("top-hat", "hat")]} onOpen={() => {}} />);

  const facing = viewer.playerObject.rotation.y + viewer.playerWrapper.rotation.y;
  expect(viewer.autoRotate).toBe(false);
  // 0 faces the viewer, a half turn shows the back.
  expect(Math.cos(facing)).toBeLessThan(-0.8);
  act(() => vi.advanceTimersByTime(30_000));
  expect(screen.getByRole("heading").textContent).toBe("ember-cape");
});

it("turns to the next featured item by itself while motion is allowed", () => {
  vi.useFakeTimers();
  standInViewer();
  render(<FeaturedBanner items={[item("ember-cape", "cape"), item("top-hat", "hat")]} onOpen={() => {}} />);
  act(() => vi.advanceTimersByTime(8000));
  expect(screen.getByRole("heading").textContent).toBe("top-hat");
});

it("keeps one stage across its turns, and starts each item at its own facing, turning even after a drag", () => {
  vi.useFakeTimers();
  const viewer = standInViewer();
  render(<FeaturedBanner items={[item("ember-cape", "cape"), item("top-hat", "hat")]} onOpen={() => {}} />);
  act(() => viewer.controls.dispatchEvent({ type: "start" }));
  viewer.playerWrapper.rotation.y = 2;
  expect(viewer.autoRotate).toBe(false);

  act(() => vi.advanceTimersByTime(8000));
  expect(screen.getByRole("heading").textContent).toBe("top-hat");
  expect(viewersMade()).toBe(1);
  expect(viewer.autoRotate).toBe(true);
  // A hat is shown from the front.
  expect(Math.cos(viewer.playerObject.rotation.y + viewer.playerWrapper.rotation.y)).toBeGreaterThan(0.8);
});
