/** Starting games, and the store's `game` phase, which nothing else writes. */
import { orvel } from "@/bridge";
import { ignore, unsubscribeAll, type Unsubscribe } from "@/lib";
import { toastError } from "./actions";
import { appStore } from "./appStore";

export interface StartOptions {
  /** A server to join at once. */
  server?: string | null;
  /** Another account than the selected one. */
  accountId?: string | null;
  /** What the progress panel says until the first installer reports. */
  stage?: string;
  /** The title of the toast that reports a failure. */
  failure?: string;
}

/** Counted, so that a refused second start does not end the first one's "preparing". */
let startsUnderWay = 0;

function settlePhase() {
  if (startsUnderWay > 0) return;
  const count = orvel.game.count();
  appStore.setState({ game: count > 0 ? { phase: "running", count } : { phase: "idle" } });
}

/** The one way to start a game. Never rejects: a failure is toasted and answers false. */
export async function startGame(instanceId: string, options: StartOptions = {}): Promise<boolean> {
  const { server, accountId, stage = "Preparing", failure = "Couldn't start the game" } = options;
  if (startsUnderWay++ === 0) appStore.setState({ game: { phase: "preparing", stage } });
  const started = await orvel.game.launch(instanceId, server, accountId).catch(toastError(failure));
  startsUnderWay--;
  settlePhase();
  return started === true;
}

/** Keeps the phase in step with launch progress, exits, and games that ran before the page loaded. */
export function trackGamePhase(): Unsubscribe {
  orvel.game.running().then(settlePhase, ignore);
  return unsubscribeAll(
    orvel.game.onProgress((progress) => appStore.setState({ game: { phase: "preparing", ...progress } })),
    orvel.game.onState(settlePhase),
  );
}
