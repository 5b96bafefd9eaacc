/** What the player is told about a launch and about a game that has ended. */
import { orvel, type GameState, type SessionRecap } from "@/bridge";
import { longDuration } from "@/features/playtime";
import { ignore, MINUTE, type Unsubscribe } from "@/lib";
import { serviceApi } from "@/service";
import { appStore, toast } from "@/state";

const MAX_RECORD_CPS = 30;

function showRecap(recap: SessionRecap) {
  appStore.setState({ recap });
  const { maxCps, bestCombo, hits, ms } = recap.session;
  serviceApi.putRecords({ cps: Math.min(maxCps, MAX_RECORD_CPS), combo: bestCombo, hits, sessionMs: ms }).catch(ignore);
}

function reportExit({ code, log, recap, version }: GameState, playedMs: number) {
  if (code)
    return appStore.setState({ crash: { code, log: log ?? "", version: version ?? appStore.getState().version } });
  if (playedMs < MINUTE) return;
  if (recap) showRecap(recap);
  else toast("Good session", `You played for ${longDuration(playedMs)}. Your screenshots are in the Screenshots tab.`);
}

export function reportGameExits(): Unsubscribe {
  let playingSince: number | undefined;
  return orvel.game.onState((state) => {
    if (state.running) playingSince ??= Date.now();
    if (state.code === undefined) return;
    reportExit(state, playingSince === undefined ? 0 : Date.now() - playingSince);
    if (!state.running) playingSince = undefined;
  });
}

export function reportBlockedMods(): Unsubscribe {
  return orvel.mods.onBlockedOff((names) => {
    const title = names.length === 1 ? `${names[0]} was turned off` : `${names.length} mods were turned off`;
    toast(title, "They aren't allowed on Orvel. You'll find them in Mods.", "error");
  });
}
