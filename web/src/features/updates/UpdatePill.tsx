import { Download, RotateCw } from "lucide-react";
import { orvel } from "@/bridge";
import { useAction } from "@/state";
import { useUpdaterState } from "./useUpdaterState";
import "./updates.css";

export function UpdatePill() {
  const [update] = useUpdaterState();
  const { run, busy } = useAction();

  if (update.state === "downloading") {
    return (
      <span className="bar-pill update-pill" title={`Downloading Orvel ${update.version}`}>
        <Download size={13} />
        {`Updating · ${update.percent}%`}
      </span>
    );
  }
  if (update.state !== "ready") return null;
  return (
    <button
      type="button"
      className="bar-pill update-pill"
      title={`Orvel ${update.version} is ready. Restart to finish.`}
      disabled={busy}
      onClick={() => run("Can't update yet", orvel.updater.install)}
    >
      <RotateCw size={13} />
      Restart to update
    </button>
  );
}
