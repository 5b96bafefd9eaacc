import { Clock } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { useLoadAfterGames } from "@/state";
import { loadedOnUse } from "@/ui";
import { longDuration } from "./durations";

const PlaytimePopover = loadedOnUse(async () => (await import("./PlaytimePopover")).PlaytimePopover);

/** The total time played, which opens the popover. Nothing before the first game. */
export function PlaytimeButton({ className }: { className: string }) {
  const { data: stats } = useLoadAfterGames(orvel.app.stats);
  const [anchor, setAnchor] = useState<DOMRect>();
  if (!stats?.totalMs) return null;
  return (
    <>
      <button
        type="button"
        className={className}
        data-playtime-button
        aria-expanded={anchor !== undefined}
        onClick={(event) => setAnchor(anchor ? undefined : event.currentTarget.getBoundingClientRect())}
      >
        <Clock size={13} />
        {`${longDuration(stats.totalMs)} of play`}
      </button>
      {anchor && <PlaytimePopover stats={stats} anchor={anchor} onClose={() => setAnchor(undefined)} />}
    </>
  );
}
