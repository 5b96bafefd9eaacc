import { useEffect, useState, type RefObject } from "react";
import { useMotionAllowed } from "@/state";
import type { Section } from "./sections";

/** A card counts as reached once its top is this close to the top of the scrolling area. */
const REACHED_PX = 90;
const END_PX = 4;

function currentIndex(area: Element, cards: Element[]): number {
  const atEnd = area.scrollHeight - area.scrollTop - area.clientHeight <= END_PX;
  if (atEnd) return cards.length - 1;
  const line = area.getBoundingClientRect().top + REACHED_PX;
  return Math.max(
    0,
    cards.findLastIndex((card) => card.getBoundingClientRect().top <= line),
  );
}

/** `cards` holds one element per section, in the same order. */
export function JumpList({ sections, cards }: { sections: Section[]; cards: RefObject<HTMLElement | null> }) {
  const [current, setCurrent] = useState(0);
  const behavior = useMotionAllowed() ? "smooth" : "auto";

  useEffect(() => {
    const list = cards.current;
    const area = list?.closest("main");
    if (!list || !area) return;
    const follow = () => setCurrent(currentIndex(area, [...list.children]));
    follow();
    area.addEventListener("scroll", follow, { passive: true });
    // A resized window moves the cards without scrolling the area.
    window.addEventListener("resize", follow);
    return () => {
      area.removeEventListener("scroll", follow);
      window.removeEventListener("resize", follow);
    };
  }, [cards]);

  return (
    <nav className="settings-jump" aria-label="Settings sections">
      {sections.map(({ title, icon: Icon }, index) => (
        <button
          key={title}
          type="button"
          title={title}
          aria-current={index === current}
          onClick={() => cards.current?.children[index]?.scrollIntoView({ behavior, block: "start" })}
        >
          <Icon size={15} />
          <span>{title}</span>
        </button>
      ))}
    </nav>
  );
}
