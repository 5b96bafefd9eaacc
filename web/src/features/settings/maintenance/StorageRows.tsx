import { FolderOpen } from "lucide-react";
import { useState } from "react";
import { orvel, type StorageReport } from "@/bridge";
import { formatSize, GIB, ignore, MIB } from "@/lib";
import { toast, useAction } from "@/state";
import { Button, Progress, Row } from "@/ui";
import { openGameFolder } from "../rows";
import { SETTINGS_CARDS } from "../rowTexts";

const GROUP_COLORS: Record<string, string> = {
  game: "#f59e0b",
  worlds: "#4ade80",
  packs: "#a78bfa",
  shots: "#38bdf8",
  java: "#f472b6",
  logs: "#f87171",
  other: "#94a3b8",
};
const MAX_FOLDERS = 8;
const MIN_BAR_PERCENT = 3;

const colorOf = (id: string) => GROUP_COLORS[id] ?? "#888";

/** Like `formatSize`, in whole megabytes. */
function roughSize(bytes: number): string {
  return bytes >= MIB && bytes < GIB ? `${Math.round(bytes / MIB)} MB` : formatSize(bytes);
}

function Groups({ groups }: StorageReport) {
  return (
    <>
      <div className="settings-storage-bar">
        {groups.map(({ id, label, bytes }) => (
          <span
            key={id}
            title={`${label} · ${roughSize(bytes)}`}
            style={{ flexGrow: bytes, background: colorOf(id) }}
          />
        ))}
      </div>
      <div className="settings-legend">
        {groups.map(({ id, label, bytes }) => (
          <span key={id} className="inline">
            <i style={{ background: colorOf(id) }} />
            {label}
            <span className="muted">{roughSize(bytes)}</span>
          </span>
        ))}
      </div>
    </>
  );
}

function Folders({ versions }: StorageReport) {
  const largest = versions[0]?.bytes || 1;
  return (
    <div>
      {versions.slice(0, MAX_FOLDERS).map(({ id, bytes }) => (
        <button
          key={id}
          type="button"
          className="settings-folder"
          title="Open this version's folder"
          onClick={() => orvel.versions.openFolder(id).catch(ignore)}
        >
          <b className="ellipsis" data-no-i18n>
            {id}
          </b>
          <Progress percent={Math.max(MIN_BAR_PERCENT, (100 * bytes) / largest)} label={`Size of ${id}`} />
          <span className="muted">{roughSize(bytes)}</span>
        </button>
      ))}
    </div>
  );
}

async function cleanUp() {
  const freed = await orvel.storage.clean();
  if (freed === 0) return toast("Nothing to clean", "Everything old was already cleaned.");
  toast(`Freed ${roughSize(freed)}`, "Old logs and crash reports are gone. The newest ones stay for support.");
}

export function StorageRows() {
  const [report, setReport] = useState<StorageReport>();
  const { run, busy, isBusy } = useAction();
  const scan = () => orvel.storage.report().then(setReport);
  const clean = () => run("Couldn't clean up", () => cleanUp().finally(() => scan().catch(ignore)), "clean");
  const checkLabel = report ? "Check again" : "Check";

  return (
    <div className="row settings-group">
      <Row
        title={SETTINGS_CARDS.storage.rows.spaceUsedByOrvel.title}
        hint={report ? `${roughSize(report.total)} in total` : SETTINGS_CARDS.storage.rows.spaceUsedByOrvel.hint}
      >
        <Button
          size="sm"
          busy={isBusy("scan")}
          disabled={busy}
          onClick={() => run("Couldn't check storage", scan, "scan")}
        >
          {isBusy("scan") ? "Checking" : checkLabel}
        </Button>
        <Button size="sm" icon={FolderOpen} onClick={openGameFolder}>
          Open folder
        </Button>
      </Row>
      {report && report.total > 0 && (
        <>
          <Groups {...report} />
          <Folders {...report} />
          <div className="inline">
            <span className="grow row-hint">
              {report.cleanable > 0
                ? `${roughSize(report.cleanable)} of old logs, crash reports or partial files can go`
                : "No old logs to clean"}
            </span>
            <Button size="sm" busy={isBusy("clean")} disabled={busy || report.cleanable === 0} onClick={clean}>
              Clean up
            </Button>
          </div>
        </>
      )}
    </div>
  );
}
