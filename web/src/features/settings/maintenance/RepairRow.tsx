import { useState } from "react";
import { orvel, type TaskProgress } from "@/bridge";
import { percentOf } from "@/features/launch";
import { useSubscription } from "@/lib";
import { toast, useAction, useApp, useLoad } from "@/state";
import { Button, Progress, Row, Select } from "@/ui";
import { SETTINGS_CARDS } from "../rowTexts";

const STARTING: TaskProgress = { stage: "Starting" };
/** Drawn while the amount of work is unknown. */
const TOKEN_PERCENT = 8;

async function repair(version: string) {
  const { repaired } = await orvel.game.repair(version);
  if (repaired === 0) return toast("Everything looks fine", `Every file of ${version} matches the official one.`);
  toast(
    repaired === 1 ? "Repaired 1 file" : `Repaired ${repaired} files`,
    `${version} is fixed. Your worlds, settings and mods weren't touched.`,
  );
}

function RepairProgress({ progress }: { progress: TaskProgress }) {
  const percent = percentOf(progress);
  return (
    <div className="settings-block">
      <Progress percent={percent ?? TOKEN_PERCENT} label={progress.stage} />
      <span className="muted">
        {progress.stage}
        {percent !== null && ` · ${percent}%`}
      </span>
    </div>
  );
}

export function RepairRow() {
  const current = useApp((state) => state.version);
  const gameIdle = useApp((state) => state.game.phase === "idle");
  const entries = useLoad(orvel.versions.list).data ?? [];
  const [version, setVersion] = useState(current);
  const [progress, setProgress] = useState(STARTING);
  const { run, busy } = useAction();
  useSubscription(orvel.game.onRepair, setProgress);

  const options = entries.map(({ id, label }) => ({ value: id, label }));
  if (!options.some(({ value }) => value === version)) options.unshift({ value: version, label: version });

  function start() {
    setProgress(STARTING);
    void run("Couldn't repair it", () => repair(version));
  }

  return (
    <div className="row settings-group">
      <Row
        title={SETTINGS_CARDS.gameFiles.rows.repairTheGame.title}
        hint={SETTINGS_CARDS.gameFiles.rows.repairTheGame.hint}
      >
        <Select label="Version" options={options} value={version} disabled={busy} onChange={setVersion} />
        <Button busy={busy} disabled={!gameIdle} onClick={start}>
          {busy ? "Checking" : "Check & repair"}
        </Button>
      </Row>
      {busy && <RepairProgress progress={progress} />}
    </div>
  );
}
