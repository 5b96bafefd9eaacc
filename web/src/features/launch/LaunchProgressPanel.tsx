import { Check } from "lucide-react";
import { useRef, useState } from "react";
import { orvel } from "@/bridge";
import { MIB, useSubscription } from "@/lib";
import { useApp } from "@/state";
import { classes, Progress, Spinner, useCornerCard } from "@/ui";
import { LAUNCH_STEPS, useLaunchFigure, type LaunchFigure } from "./launchFigure";
import { createRateMeter } from "./progress";
import "./launch.css";

const SAMPLE_MS = 700;
const MIN_SHOWN_SPEED = 50_000;

function useSpeed(): number {
  const [measure] = useState(() => createRateMeter(SAMPLE_MS));
  const [speed, setSpeed] = useState(0);
  useSubscription(orvel.game.onProgress, ({ bytes }) => {
    const rate = bytes === undefined ? undefined : measure(bytes);
    if (rate !== undefined) setSpeed(rate);
  });
  return speed;
}

/** The head names the figure that the bar shows, so that the two never disagree. */
function paceText(speed: number, { measured, percent }: LaunchFigure): string {
  if (speed > MIN_SHOWN_SPEED) return `${(speed / MIB).toFixed(1)} MB/s`;
  return measured ? `${percent}%` : "";
}

function Panel({ stage, figure }: { stage: string; figure: LaunchFigure }) {
  const current = figure.step;
  const speed = useSpeed();
  const card = useRef<HTMLElement>(null);
  useCornerCard(card);
  return (
    <aside ref={card} className="floating-card launch-panel" aria-label="Getting the game ready">
      <header className="inline">
        <h3 className="grow">Getting the game ready</h3>
        <span className="launch-pace">{paceText(speed, figure)}</span>
      </header>
      <Progress percent={figure.percent} label="Getting the game ready" />
      <ol>
        {LAUNCH_STEPS.map(({ label }, index) => (
          <li key={label} className={classes(index < current && "passed")} aria-current={index === current && "step"}>
            <span className="launch-mark">
              {index < current && <Check size={11} strokeWidth={3.5} />}
              {index === current && <Spinner />}
            </span>
            <div className="grow launch-step">
              <div className="ellipsis">{label}</div>
              {index === current && <div className="muted ellipsis">{stage}</div>}
            </div>
          </li>
        ))}
      </ol>
    </aside>
  );
}

/** Turns the stages of a launch into four steps, in a dock under the page that the page leaves room for. */
export function LaunchProgressPanel() {
  const game = useApp((state) => state.game);
  const figure = useLaunchFigure();
  return game.phase === "preparing" && figure && <Panel stage={game.stage} figure={figure} />;
}
