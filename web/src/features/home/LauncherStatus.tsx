import { CircleAlert, CircleArrowDown, CircleCheck } from "lucide-react";
import { orvel } from "@/bridge";
import { useUpdaterState } from "@/features/updates";
import { useAction } from "@/state";

/** Once its toast is gone, the hero is where a failed update still shows: with its reason, and a way to retry. */
function UpdateFailure({ reason }: { reason: string }) {
  const { run, busy } = useAction();
  return (
    <>
      <span className="lp-status" title={reason}>
        <CircleAlert size={13} color="var(--bad)" />
        Couldn't update
      </span>
      <button
        type="button"
        className="lp-status"
        title={reason}
        disabled={busy}
        onClick={() => run("Couldn't check for updates", orvel.updater.check)}
      >
        Try again
      </button>
    </>
  );
}

/** The hero's line about the launcher itself, which follows the self-updater: "Up to date" only while it is. */
export function LauncherStatus() {
  const [update] = useUpdaterState();
  if (update.state === "error") return <UpdateFailure reason={update.message} />;
  if (update.state === "downloading" || update.state === "ready") {
    return (
      <span className="lp-status">
        <CircleArrowDown size={13} color="var(--orvel-soft)" />
        Update available
      </span>
    );
  }
  return (
    <span className="lp-status">
      <CircleCheck size={13} color="var(--ok)" />
      Up to date
    </span>
  );
}
