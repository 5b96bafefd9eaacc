import { useState } from "react";
import { orvel } from "@/bridge";
import { DAY_AND_MONTH, formatDate, MIB, useSubscription } from "@/lib";
import { toastError, useApp, useLoad } from "@/state";
import { Button, Row } from "@/ui";
import { SETTINGS_CARDS } from "../rowTexts";

const MAX_CANDIDATES = 3;

export function RollbackRow({ runningVersion }: { runningVersion?: string }) {
  const { data: releases = [], loading } = useLoad(orvel.updater.history);
  const gameIdle = useApp((state) => state.game.phase === "idle");
  // Only a failure ends it: after a success the launcher quits.
  const [rollback, setRollback] = useState<{ version: string; percent: number }>();
  useSubscription(orvel.updater.onRollback, (percent) => setRollback((under) => under && { ...under, percent }));
  const candidates = releases.filter(({ version }) => version !== runningVersion).slice(0, MAX_CANDIDATES);

  function install(version: string) {
    setRollback({ version, percent: 0 });
    orvel.updater.installVersion(version).catch((error: unknown) => {
      setRollback(undefined);
      toastError("Couldn't switch version")(error);
    });
  }

  return (
    <div className="row settings-group">
      <Row
        title={SETTINGS_CARDS.gameFiles.rows.goBackToAnEarlierVersion.title}
        hint={SETTINGS_CARDS.gameFiles.rows.goBackToAnEarlierVersion.hint}
      >
        {candidates.length === 0 && (
          <span className="muted">{loading ? "Loading…" : "No earlier versions available"}</span>
        )}
      </Row>
      {candidates.map(({ version, publishedAt, size }) => (
        <div key={version} className="inline settings-release">
          <b>{version}</b>
          <span className="grow muted">
            {`${formatDate(publishedAt, { ...DAY_AND_MONTH, year: "numeric" })} · ${Math.round(size / MIB)} MB`}
          </span>
          {rollback?.version === version ? (
            <span className="row-hint">
              {rollback.percent < 100 ? `Downloading ${rollback.percent}%` : "Opening the installer…"}
            </span>
          ) : (
            <Button
              size="sm"
              disabled={rollback !== undefined || !gameIdle}
              onClick={() => install(version)}
            >{`Install ${version}`}</Button>
          )}
        </div>
      ))}
    </div>
  );
}
