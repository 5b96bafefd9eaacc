import { Check, Plus } from "lucide-react";
import { useState } from "react";
import { orvel, type TaskProgress, type VersionEntry } from "@/bridge";
import { stopGames, useLaunchFigure } from "@/features/launch";
import { VersionPickerButton } from "@/features/versions";
import { entryTitle } from "@/lib";
import { startGame, useApp, useLoadAfterGames } from "@/state";
import { Chip, Emblem, loadedOnUse, Spinner, StatusDot } from "@/ui";
import { useDirectJoin } from "./directJoin";

const AnotherGameDialog = loadedOnUse(async () => (await import("./AnotherGameDialog")).AnotherGameDialog);

const UNKNOWN_FILL_PERCENT = 30;

function IdleFace({ version, entry }: { version: string; entry: VersionEntry | undefined }) {
  return (
    <>
      <strong>Launch game</strong>
      <small>
        <Emblem size={14} />
        <span data-no-i18n>{entry ? entryTitle(entry) : `Orvel ${version}`}</span>
        {entry?.tag && <span className="lp-launch-tag">{entry.tag}</span>}
      </small>
    </>
  );
}

/** The launch panel's figure, so that one launch never shows two. */
function PreparingFace({ progress }: { progress: TaskProgress }) {
  const figure = useLaunchFigure();
  const percent = figure?.percent ?? UNKNOWN_FILL_PERCENT;
  return (
    <>
      <span className="lp-launch-fill" style={{ width: `${percent}%` }} />
      <strong>
        <Spinner />
        <span className="ellipsis">{progress.stage}</span>
        {figure?.measured && <span>{`· ${percent}%`}</span>}
      </strong>
      <small>Getting the game ready</small>
    </>
  );
}

function RunningFace({ count }: { count: number }) {
  return (
    <>
      <strong>
        <StatusDot on />
        {count > 1 ? `${count} games running` : "In game"}
      </strong>
      <small>Click to close the game</small>
    </>
  );
}

export function PlayButton() {
  const game = useApp((state) => state.game);
  const version = useApp((state) => state.version);
  const { data: catalogue } = useLoadAfterGames(orvel.game.versions);
  const directJoin = useDirectJoin(version);
  const [openingAnother, setOpeningAnother] = useState(false);
  const preparing = game.phase === "preparing";

  const launch = () => startGame(version, { server: directJoin.on ? directJoin.server?.address : null });

  return (
    <div className="lp-play">
      <div className={`lp-launch ${game.phase}`}>
        <button
          type="button"
          className="lp-launch-main"
          data-tour="launch"
          disabled={preparing}
          onClick={game.phase === "running" ? stopGames : launch}
        >
          {game.phase === "idle" && <IdleFace version={version} entry={catalogue?.find(({ id }) => id === version)} />}
          {game.phase === "preparing" && <PreparingFace progress={game} />}
          {game.phase === "running" && <RunningFace count={game.count} />}
        </button>
        <VersionPickerButton disabled={preparing} />
      </div>
      <div className="inline lp-play-options">
        {game.phase === "running" && (
          <button
            type="button"
            className="chip"
            title="Open another game (another nick or version)"
            onClick={() => setOpeningAnother(true)}
          >
            <Plus size={14} />
            Another game
          </button>
        )}
        {directJoin.server && (
          <Chip
            active={directJoin.on}
            title="When you launch, join this server directly"
            disabled={game.phase !== "idle"}
            onClick={directJoin.toggle}
          >
            {directJoin.on && <Check size={14} strokeWidth={3} />}
            <span>Join on launch:</span>
            <b data-no-i18n>{directJoin.server.name}</b>
          </Chip>
        )}
      </div>
      {openingAnother && <AnotherGameDialog onClose={() => setOpeningAnother(false)} />}
    </div>
  );
}
