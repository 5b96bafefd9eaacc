import { FolderCog } from "lucide-react";
import { useEffect, useState } from "react";
import { orvel, type VersionEntry } from "@/bridge";
import { formatSize, hoursAndMinutes, ignore, MINUTE } from "@/lib";
import { formatCount } from "@/service";
import { toast, useAction, useSettings } from "@/state";

const WHOLE_HOURS_FROM = 100;

function playedText(ms: number): string {
  if (ms <= MINUTE) return "Not yet";
  const { hours, minutes } = hoursAndMinutes(ms);
  if (hours === 0) return `${minutes}m`;
  return hours < WHOLE_HOURS_FROM ? `${hours}h ${minutes}m` : `${formatCount(hours)}h`;
}

/** Measuring walks every file, so each entry is measured once; a reloaded catalogue has new entries. */
function useDiskSize(entry: VersionEntry): number | undefined {
  const [sizes, setSizes] = useState(new Map<VersionEntry, number>());
  const size = sizes.get(entry);
  useEffect(() => {
    if (!entry.installed || size !== undefined) return;
    orvel.versions.size(entry.id).then((bytes) => setSizes((known) => new Map(known).set(entry, bytes)), ignore);
  }, [entry, size]);
  return size;
}

function GameFolderButton({ onChanged }: { onChanged(): void }) {
  const gameDir = useSettings()?.gameDir;
  const { run, busy } = useAction();

  async function change() {
    const folder = await orvel.settings.pickGameDir();
    if (!folder) return;
    await orvel.settings.set({ gameDir: folder });
    toast("Game folder changed", "Versions install there from now on.");
    onChanged();
  }

  return (
    <button
      type="button"
      className="version-folder"
      title="Change the game folder"
      disabled={busy}
      onClick={() => run("Couldn't change the folder", change)}
    >
      <FolderCog size={14} />
      <span className="version-folder-name">{gameDir ? `Using ${gameDir}` : "Using Orvel's game folder"}</span>
    </button>
  );
}

function Fact({ label, value }: { label: string; value: string }) {
  return (
    <div>
      <dt>{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

export function VersionFacts({ entry, onChanged }: { entry: VersionEntry; onChanged(): void }) {
  const size = useDiskSize(entry);
  return (
    <>
      <dl className="version-facts">
        <Fact label="Status" value={entry.installed ? "Installed and verified" : "Not installed"} />
        {entry.flavor === "orvel" && <Fact label="Orvel build" value="—" />}
        {entry.flavor === "orvel" && <Fact label="Released" value="—" />}
        {entry.installed && <Fact label="On disk" value={size === undefined ? "…" : formatSize(size)} />}
        {entry.installed && <Fact label="Played" value={playedText(entry.playedMs)} />}
      </dl>
      <GameFolderButton onChanged={onChanged} />
    </>
  );
}
