import { useEffect, useRef } from "react";
import { orvel, type UpdaterState } from "@/bridge";
import { ignore } from "@/lib";
import { toast } from "@/state";
import { Button, Emblem, Progress, useWindowCover } from "@/ui";
import { coversWindow, useUpdaterState, type Covering } from "./useUpdaterState";
import "./updates.css";

/** The native side's words may end without a full stop, when they end with a library's. */
const asSentence = (text: string) => (/[.!?]$/.test(text) ? text : `${text}.`);

/** A download that ends in a failure takes the overlay away: the player must hear why. */
function useFailedDownloadReport(update: UpdaterState) {
  const previous = useRef(update.state);
  useEffect(() => {
    if (previous.current === "downloading" && update.state === "error") {
      toast("Orvel couldn't update", `${asSentence(update.message)} You're still on this version.`, "error");
    }
    previous.current = update.state;
  }, [update]);
}

/** Covers the page, below the title bar, during an update that the launcher began while starting. The title bar
 * keeps only the window's own buttons meanwhile. */
export function UpdateOverlay() {
  const [update, setUpdate] = useUpdaterState();
  useFailedDownloadReport(update);
  if (!coversWindow(update)) return null;
  return <UpdateCover update={update} onSkip={setUpdate} />;
}

function UpdateCover({ update, onSkip }: { update: Covering; onSkip(state: UpdaterState): void }) {
  const cover = useWindowCover();
  const downloading = update.state === "downloading";
  return (
    <div role="dialog" aria-label="Updating Orvel" className="update-overlay" data-drag-region {...cover}>
      <Emblem size={72} />
      <h1>{downloading ? "Updating Orvel" : "Restarting Orvel"}</h1>
      <span className="update-version" data-no-i18n>{`v${update.version}`}</span>
      <Progress
        percent={downloading ? update.percent : 100}
        label={downloading ? "Updating Orvel" : "Restarting Orvel"}
      />
      <p>
        {downloading
          ? "A new version is downloading. Orvel restarts by itself when it's done."
          : "Almost there, Orvel opens again by itself."}
      </p>
      {downloading && (
        <Button data-no-drag onClick={() => orvel.updater.skip().then(onSkip, ignore)}>
          Skip for now
        </Button>
      )}
    </div>
  );
}
