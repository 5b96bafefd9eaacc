import { orvel } from "@/bridge";
import { toast, useAction } from "@/state";
import { ButtonRow, UNKNOWN, type Facts } from "../rows";
import { RepairRow } from "./RepairRow";
import { RollbackRow } from "./RollbackRow";

async function resumeUpdates() {
  await orvel.updater.resume();
  // The native side has changed `updatesPaused`.
  await orvel.settings.get();
  toast("Updates are back on", "The launcher will download the latest version in the background.");
}

export function GameFileRows({ settings, info }: Facts) {
  const { run, busy } = useAction();
  return (
    <>
      <RepairRow />
      {settings.updatesPaused && (
        <ButtonRow
          title="Updates are paused"
          hint={`You went back to ${info?.version ?? UNKNOWN}. Turn updates back on when you want the latest version again.`}
          variant="primary"
          busy={busy}
          onClick={() => run("Couldn't update", resumeUpdates)}
        >
          Resume updates
        </ButtonRow>
      )}
      {!info?.updatedBySystem && <RollbackRow runningVersion={info?.version} />}
    </>
  );
}
