import { CircleAlert, CircleArrowDown, CircleCheck } from "lucide-react";
import { useUpdaterState } from "@/features/updates";

/** The hero's line about the launcher itself, which follows the self-updater: "Up to date" only while it is. */
export function LauncherStatus() {
  const [update] = useUpdaterState();
  if (update.state === "error") {
    return (
      <span className="lp-status">
        <CircleAlert size={13} color="var(--bad)" />
        Couldn't update
      </span>
    );
  }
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
