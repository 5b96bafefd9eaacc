import { Check } from "lucide-react";
import { useRef, useState } from "react";
import { orvel, type TaskProgress } from "@/bridge";
import { MIB, useSubscription } from "@/lib";
import { useApp } from "@/state";
import { classes, Progress, Spinner, useCornerCard } from "@/ui";
import { createRateMeter, percentOf } from "./progress";
import "./launch.css";

const STEPS = [
  { label: "Checking your files", stages: /^(Reading|Checking|Updating Orvel|Setting up shaders)/i },
  {
    label: "Downloading the game",
    stages: /^(Downloading (Minecraft|libraries|assets|Forge)|Preparing natives|Installing Forge)/i,
  },
  { label: "Getting Java ready", stages: /Java/i },
  { label: "Starting Minecraft", stages: /^(Finding the server|Running your pre-launch|Starting|Launching)/i },
];

const SAMPLE_MS = 700;
const MIN_SHOWN_SPEED = 50_000;
const UNKNOWN_STEP_PERCENT = 40;

/** The furthest step that a stage has named so far: installers repeat stages, but the panel never goes back. */
function useFurthestStep(stage: string): number {
  const [furthest, setFurthest] = useState(0);
  const named = STEPS.findIndex(({ stages }) => stages.test(stage));
  if (named > furthest) setFurthest(named);
  return furthest;
}

function useSpeed(): number {
  const [measure] = useState(() => createRateMeter(SAMPLE_MS));
  const [speed, setSpeed] = useState(0);
  useSubscription(orvel.game.onProgress, ({ bytes }) => {
    const rate = bytes === undefined ? undefined : measure(bytes);
    if (rate !== undefined) setSpeed(rate);
  });
  return speed;
}

/** How far the whole launch is: the steps behind it, and the measured part of the current one. */
function launchPercent(current: number, stagePercent: number | null): number {
  return Math.round((current * 100 + (stagePercent ?? UNKNOWN_STEP_PERCENT)) / STEPS.length);
}

/** The head names the figure that the bar shows, so that the two never disagree. */
function paceText(speed: number, stagePercent: number | null, overall: number): string {
  if (speed > MIN_SHOWN_SPEED) return `${(speed / MIB).toFixed(1)} MB/s`;
  return stagePercent === null ? "" : `${overall}%`;
}

function Panel({ progress }: { progress: TaskProgress }) {
  const current = useFurthestStep(progress.stage);
  const speed = useSpeed();
  const stagePercent = percentOf(progress);
  const overall = launchPercent(current, stagePercent);
  const card = useRef<HTMLElement>(null);
  useCornerCard(card);
  return (
    <aside ref={card} className="floating-card launch-panel" aria-label="Getting the game ready">
      <header className="inline">
        <h3 className="grow">Getting the game ready</h3>
        <span className="launch-pace">{paceText(speed, stagePercent, overall)}</span>
      </header>
      <Progress percent={overall} label="Getting the game ready" />
      <ol>
        {STEPS.map(({ label }, index) => (
          <li key={label} className={classes(index < current && "passed")} aria-current={index === current && "step"}>
            <span className="launch-mark">
              {index < current && <Check size={11} strokeWidth={3.5} />}
              {index === current && <Spinner />}
            </span>
            <div className="grow">
              {label}
              {index === current && <div className="muted ellipsis">{progress.stage}</div>}
            </div>
          </li>
        ))}
      </ol>
    </aside>
  );
}

/** Turns the stages of a launch into four steps. */
export function LaunchProgressPanel() {
  const game = useApp((state) => state.game);
  return game.phase === "preparing" && <Panel progress={game} />;
}
