import { Download, FolderOpen, Trash2, Wrench } from "lucide-react";
import { useState } from "react";
import { orvel, type VersionEntry } from "@/bridge";
import { toast, toastError, useAction, useApp } from "@/state";
import { Button, IconButton } from "@/ui";
import { installWithoutPlaying, useInstall } from "./install";
import { RemoveDialog } from "./RemoveDialog";

function repairedText(count: number): string {
  if (count === 0) return "Everything was already fine.";
  return count === 1 ? `${count} file was fixed.` : `${count} files were fixed.`;
}

/** Installs, repairs, shows or removes an entry's files. */
export function VersionTools({ entry, onChanged }: { entry: VersionEntry; onChanged(): void }) {
  const [removing, setRemoving] = useState(false);
  const { run, busy: repairing } = useAction();
  const { busy: installing } = useInstall();
  const phase = useApp((state) => state.game.phase);
  const filesInUse = installing || repairing || phase !== "idle";

  async function repair() {
    await run("Couldn't repair", async () => {
      const { repaired } = await orvel.game.repair(entry.id);
      toast("Checked every file", repairedText(repaired));
    });
    onChanged();
  }

  if (!entry.installed) {
    return (
      <Button
        size="sm"
        icon={Download}
        disabled={installing || phase === "preparing"}
        onClick={() => installWithoutPlaying(entry)}
      >
        Install without playing
      </Button>
    );
  }
  return (
    <div className="inline">
      <Button
        className="grow"
        size="sm"
        icon={Wrench}
        title="Check every file and fix what's broken"
        busy={repairing}
        disabled={filesInUse}
        onClick={repair}
      >
        Repair
      </Button>
      <IconButton
        size="sm"
        icon={FolderOpen}
        label="Open this version's folder"
        onClick={() => orvel.versions.openFolder(entry.id).catch(toastError("Couldn't open the folder"))}
      />
      <IconButton
        size="sm"
        danger
        icon={Trash2}
        label="Remove"
        disabled={filesInUse}
        onClick={() => setRemoving(true)}
      />
      {removing && <RemoveDialog entry={entry} onRemoved={onChanged} onClose={() => setRemoving(false)} />}
    </div>
  );
}
