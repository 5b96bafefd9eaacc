import type { TaskProgress } from "@/bridge";
import { appStore, useApp } from "@/state";
import { percentOf } from "./progress";

/**
 * Each step by the stages the native side reports under it, in their own English words. A stage that matches none
 * leaves the dock on the step it was at. Every download but a Java runtime's is part of the game.
 */
export const LAUNCH_STEPS = [
  { label: "Checking your files", stages: /^(Reading|Checking|Updating Orvel|Setting up shaders)/i },
  {
    label: "Downloading the game",
    stages: new RegExp(
      [
        "^Downloading (?!(Zulu )?Java )",
        "^Preparing native libraries$",
        "^Installing Forge$",
        "^(Minecraft base|Forge profile|Loader profile|Orvel client) installed$",
      ].join("|"),
      "i",
    ),
  },
  { label: "Getting Java ready", stages: /Java/i },
  { label: "Starting Minecraft", stages: /^(Finding the server|Running your pre-launch|Starting|Launching)/i },
];

const UNKNOWN_STEP_PERCENT = 40;

export interface LaunchFigure {
  /** The furthest of `LAUNCH_STEPS` so far. */
  step: number;
  /** How far the whole launch is. */
  percent: number;
  /** Whether the current step's share is measured, or only guessed. */
  measured: boolean;
}

const stepOf = (stage: string) => LAUNCH_STEPS.findIndex(({ stages }) => stages.test(stage));

/**
 * Installers repeat stages, but a launch never steps back: the furthest step of the one under way. Kept as the store
 * changes, before any component hears of the change, as this listener is the store's first.
 */
let furthestStep = 0;
appStore.subscribe(({ game }) => {
  furthestStep = game.phase === "preparing" ? Math.max(furthestStep, stepOf(game.stage)) : 0;
});

function figureOf(progress: TaskProgress, step: number): LaunchFigure {
  const stagePercent = percentOf(progress);
  const percent = Math.round((step * 100 + (stagePercent ?? UNKNOWN_STEP_PERCENT)) / LAUNCH_STEPS.length);
  return { step, percent, measured: stagePercent !== null };
}

/** The launch under way as every place that shows it shows it: one step, one figure. None while no game gets ready. */
export function useLaunchFigure(): LaunchFigure | undefined {
  const game = useApp((state) => state.game);
  return game.phase === "preparing" ? figureOf(game, Math.max(furthestStep, stepOf(game.stage))) : undefined;
}
