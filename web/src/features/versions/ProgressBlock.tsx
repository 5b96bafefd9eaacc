import type { ReactNode } from "react";
import { orvel, type TaskProgress, type VersionEntry } from "@/bridge";
import { percentOf } from "@/features/launch";
import { formatSize, KIB } from "@/lib";
import { toastError, useApp } from "@/state";
import { Button, Progress } from "@/ui";
import { useInstall } from "./install";

function Block({ progress, children }: { progress: TaskProgress; children?: ReactNode }) {
  const percent = percentOf(progress);
  return (
    <div className="version-progress">
      <div className="inline">
        <span className="grow ellipsis">{progress.stage}</span>
        {percent !== null && <span>{`${percent}%`}</span>}
      </div>
      <Progress percent={percent} label={progress.stage} />
      {children}
    </div>
  );
}

/** The install that is under way, or else the launch of this entry. */
export function ProgressBlock({ entry }: { entry: VersionEntry }) {
  const { busy, progress, speed = 0 } = useInstall();
  const game = useApp((state) => state.game);
  const isSelected = useApp((state) => state.version === entry.id);
  if (!progress) return game.phase === "preparing" && isSelected && <Block progress={game} />;

  return (
    <Block progress={progress}>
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
