import { ArrowRight, X } from "lucide-react";
import { Button, classes, Emblem, IconButton } from "@/ui";
import { TOUR_STEPS } from "./steps";

interface TourCardProps {
  index: number;
  highlighted: boolean;
  onBack(): void;
  onNext(): void;
  onFinish(): void;
}

function skipLabel(index: number): string {
  if (index === 0) return "No thanks";
  return index === TOUR_STEPS.length - 1 ? "Close" : "Skip tour";
}

function NextLabel({ index }: { index: number }) {
  if (index === 0) return "Start";
  if (index === TOUR_STEPS.length - 1) return "Done";
  return (
    <>
      Next
      <ArrowRight size={15} />
    </>
  );
}

function Dots({ index }: { index: number }) {
  return (
    <div className="tour-dots" aria-hidden>
      {TOUR_STEPS.map((step, dot) => (
        <span key={step.title} className={classes("tour-dot", dot === index && "on", dot < index && "past")} />
      ))}
    </div>
  );
}

export function TourCard({ index, highlighted, onBack, onNext, onFinish }: TourCardProps) {
  const step = TOUR_STEPS[index];
  if (!step) return null;
  return (
    <>
      <IconButton className="tour-close" icon={X} label="Close tour" variant="subtle" size="sm" onClick={onFinish} />
      {!highlighted && <Emblem size={54} className="tour-emblem" />}
      <span className="tour-count eyebrow">{`${index + 1} / ${TOUR_STEPS.length}`}</span>
      <h2>{step.title}</h2>
      <p>{step.text}</p>
      <Dots index={index} />
      <footer className="tour-actions">
        <Button size="sm" variant="subtle" onClick={onFinish}>
          {skipLabel(index)}
        </Button>
        <span className="grow" />
        {index > 0 && (
          <Button size="sm" onClick={onBack}>
            Back
          </Button>
        )}
        <Button size="sm" variant="primary" onClick={onNext}>
          <NextLabel index={index} />
        </Button>
      </footer>
    </>
  );
}
