import type { ReactNode } from "react";
import { orvel, type VersionEntry } from "@/bridge";
import { percentOf, useLaunchFigure } from "@/features/launch";
import { formatSize, KIB } from "@/lib";
import { toastError, useApp } from "@/state";
import { Button, Progress } from "@/ui";
import { useInstall } from "./install";

function Block({ stage, percent, children }: { stage: string; percent: number | null; children?: ReactNode }) {
  return (
    <div className="version-progress">
      <div className="inline">
        <span className="grow ellipsis">{stage}</span>
        {percent !== null && <span>{`${percent}%`}</span>}
      </div>
      <Progress percent={percent} label={stage} />
      {children}
    </div>
  );
}

/** The install that is under way, or else the launch of this entry. */
export function ProgressBlock({ entry }: { entry: VersionEntry }) {
  const { busy, progress, speed = 0 } = useInstall();
  const game = useApp((state) => state.game);
  const isSelected = useApp((state) => state.version === entry.id);
  const launch = useLaunchFigure();
  if (!progress) {
    const shown = game.phase === "preparing" && isSelected && launch;
    return shown && <Block stage={game.stage} percent={launch.measured ? launch.percent : null} />;
  }

  return (
    <Block stage={progress.stage} percent={percentOf(progress)}>
      {busy && (
        <div className="inline muted">
          <span>{progress.total ? `${progress.done ?? 0} of ${progress.total} files` : "Checking files"}</span>
          <span className="grow">{speed > KIB && `${formatSize(speed)}/s`}</span>
          <Button size="xs" onClick={() => orvel.versions.cancel().catch(toastError("Couldn't cancel"))}>
            Cancel
          </Button>
        </div>
      )}
    </Block>
  );
}
