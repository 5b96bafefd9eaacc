import { useEffect, useEffectEvent, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import { createPortal } from "react-dom";
import { isTyping, usePageEvent } from "@/lib";
import { appStore, go } from "@/state";
import { placeCard, type Box } from "./placement";
import { TOUR_STEPS } from "./steps";
import { TourCard } from "./TourCard";
import { finishTour, useAutomaticStart } from "./tourStart";
import { useHighlight } from "./useHighlight";
import "./tour.css";

function Dimming({ highlight }: { highlight: Box | null | undefined }) {
  if (!highlight) return <div className="tour-dim" />;
  const { x, y, width, height } = highlight;
  return <div className="tour-hole" style={{ left: x, top: y, width, height }} />;
}

/** Places the card once it is laid out, and again whenever the highlight or the window changes. */
function useCardPlace(highlight: Box | null | undefined, index: number) {
  const card = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<CSSProperties>({ visibility: "hidden" });
  const [view, setView] = useState({ width: innerWidth, height: innerHeight });

  useEffect(() => {
    const onResize = () => setView({ width: innerWidth, height: innerHeight });
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  useLayoutEffect(() => {
    if (!card.current || highlight === undefined) return setPlace({ visibility: "hidden" });
    const size = { width: card.current.offsetWidth, height: card.current.offsetHeight };
    setPlace(placeCard(highlight, size, view));
  }, [highlight, view, index]);

  return { card, place };
}

const OTHER_DIALOG = "[role='dialog']:not(.tour-card)";

interface Moves {
  back(): void;
  next(): void;
  finish(): void;
}

function useTourKeys(moves: Moves) {
  const onKeyDown = useEffectEvent((event: KeyboardEvent) => {
    const actions: Record<string, () => void> = {
      Escape: moves.finish,
      ArrowRight: moves.next,
      Enter: moves.next,
      ArrowLeft: moves.back,
    };
    const action = actions[event.key];
    // A dialog opened over the tour, such as the palette, has these keys to itself.
    const inOtherDialog = event.target instanceof Element && event.target.closest(OTHER_DIALOG) !== null;
    if (!action || inOtherDialog || (event.key !== "Escape" && isTyping(event.target))) return;
    // Before the other layers hear it, so that Escape closes only the tour.
    event.preventDefault();
    event.stopPropagation();
    action();
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => onKeyDown(event);
    window.addEventListener("keydown", listener, true);
    return () => window.removeEventListener("keydown", listener, true);
  }, []);
}

function OpenTour({ index, onStep, onFinish }: { index: number; onStep(index: number): void; onFinish(): void }) {
  const step = TOUR_STEPS[index];
  const highlight = useHighlight(step);
  const { card, place } = useCardPlace(highlight, index);

  // Only on entering the step: the player may leave its page while the tour is open.
  useEffect(() => {
    const wanted = TOUR_STEPS[index]?.route;
    if (wanted && wanted !== appStore.getState().route) go(wanted);
  }, [index]);

  const moves: Moves = {
    back: () => index > 0 && onStep(index - 1),
    next: () => (index + 1 < TOUR_STEPS.length ? onStep(index + 1) : onFinish()),
    finish: onFinish,
  };
  useTourKeys(moves);

  return createPortal(
    <div className="tour-layer">
      <Dimming highlight={highlight} />
      <div ref={card} role="dialog" aria-modal aria-label="Orvel tour" className="tour-card" style={place}>
        <TourCard index={index} highlighted={!!highlight} onBack={moves.back} onNext={moves.next} onFinish={onFinish} />
      </div>
    </div>,
    document.body,
  );
}

/** Nine steps through the launcher's main places. It starts by itself once, and "orvel:tour" starts it again. */
export function GuidedTour() {
  const [index, setIndex] = useState<number | null>(null);
  usePageEvent("orvel:tour", () => setIndex(0));
  useAutomaticStart(() => setIndex((open) => open ?? 0));
  if (index === null) return null;
  const finish = () => {
    setIndex(null);
    finishTour();
  };
  return <OpenTour index={index} onStep={setIndex} onFinish={finish} />;
}
