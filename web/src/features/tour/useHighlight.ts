import { useEffect, useState } from "react";
import { useMotionAllowed } from "@/state";
import { paddedBox, sameBox, type Box } from "./placement";
import { DEFAULT_PADDING, tourSelector, type TourStep } from "./steps";

/** Time for a newly opened page to lay itself out. */
const FIRST_LOOK_MS = 260;
const MEASURE_EVERY_MS = 120;
const GIVE_UP_MS = 2500;

function findTarget(target: string): Element | undefined {
  const shown = (element: Element) => {
    const { width, height } = element.getBoundingClientRect();
    return width > 0 && height > 0;
  };
  return [...document.querySelectorAll(tourSelector(target))].find(shown);
}

/**
 * The highlighted box of a step: undefined while it is still looked for, null for none. It follows the element as
 * the page scrolls or changes.
 */
export function useHighlight(step: TourStep | undefined): Box | null | undefined {
  const target = step?.target;
  const padding = step?.padding ?? DEFAULT_PADDING;
  const key = `${target}:${padding}`;
  // Kept with the step it was measured for, so that a new step starts out looking.
  const [seen, setSeen] = useState<{ key: string; box: Box | null }>();
  const smooth = useMotionAllowed();

  useEffect(() => {
    if (!target) return;
    const stepKey = `${target}:${padding}`;
    // A box that moved by less than half a unit is left as it was.
    const remember = (box: Box | null) =>
      setSeen((last) => (last?.key === stepKey && sameBox(last.box, box) ? last : { key: stepKey, box }));
    let found = false;
    let measuring: ReturnType<typeof setInterval> | undefined;
    const measure = () => {
      const element = findTarget(target);
      if (!element) return;
      if (!found) element.scrollIntoView({ block: "center", inline: "center", behavior: smooth ? "smooth" : "auto" });
      found = true;
      remember(paddedBox(element.getBoundingClientRect(), padding));
    };
    const firstLook = setTimeout(() => {
      measure();
      measuring = setInterval(measure, MEASURE_EVERY_MS);
    }, FIRST_LOOK_MS);
    const giveUp = setTimeout(() => found || remember(null), GIVE_UP_MS);
    window.addEventListener("resize", measure);
    return () => {
      window.removeEventListener("resize", measure);
      clearTimeout(firstLook);
      clearTimeout(giveUp);
      clearInterval(measuring);
    };
  }, [target, padding, smooth]);

  if (!target) return null;
  return seen?.key === key ? seen.box : undefined;
}
