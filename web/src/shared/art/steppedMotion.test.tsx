import { act, render } from "@testing-library/react";
import { useRef } from "react";
import { afterEach, expect, it, vi } from "vitest";
import { emitPageEvent } from "@/lib";
import { useSteppedMotion } from "./steppedMotion";

/** Enough of a CSS animation for the hook: it can be paused and moved. */
function fakeAnimation(): Animation {
  return { currentTime: 500, pause: vi.fn() } as unknown as Animation;
}

/** jsdom runs no animations, so the decoration's element answers with the given ones. */
function Decoration({ animations }: { animations: Animation[] }) {
  const root = useRef<HTMLDivElement>(null);
  useSteppedMotion(root);
  const attach = (element: HTMLDivElement | null) => {
    if (element) element.getAnimations = () => animations;
    root.current = element;
  };
  return <div ref={attach} />;
}

function setReducedMotion(reduced: boolean) {
  act(() => {
    document.documentElement.classList.toggle("reduce-motion", reduced);
    emitPageEvent("orvel:activity");
  });
}

afterEach(() => {
  document.documentElement.className = "";
  vi.useRealTimers();
});

it("holds the animations and moves them on in steps, from where they stood, only while motion is allowed", () => {
  vi.useFakeTimers({ toFake: ["setInterval", "clearInterval", "performance"] });
  const animation = fakeAnimation();
  render(<Decoration animations={[animation]} />);
  expect(animation.pause).toHaveBeenCalled();
  expect(animation.currentTime).toBe(500);

  vi.advanceTimersByTime(1000);
  expect(animation.currentTime).toBeCloseTo(1500, -2);
  setReducedMotion(true);
  vi.advanceTimersByTime(1000);
  expect(animation.currentTime).toBeCloseTo(1500, -2);
  setReducedMotion(false);
  vi.advanceTimersByTime(1000);
  expect(animation.currentTime).toBeCloseTo(2500, -2);
});
