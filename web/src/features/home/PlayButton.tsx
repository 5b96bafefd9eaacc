import { Check, Plus } from "lucide-react";
import { useId, useState } from "react";
import { orvel, type TaskProgress, type VersionEntry } from "@/bridge";
import { stopGames, useLaunchFigure } from "@/features/launch";
import { VersionPickerButton } from "@/features/versions";
import { entryCaption, entryTitle } from "@/lib";
import { startGame, useApp, useLoadAfterGames } from "@/state";
import { Chip, Emblem, loadedOnUse, Spinner, StatusDot } from "@/ui";
import { useDirectJoin } from "./directJoin";

const AnotherGameDialog = loadedOnUse(async () => (await import("./AnotherGameDialog")).AnotherGameDialog);

const UNKNOWN_FILL_PERCENT = 30;

/**
 * The ids of a face's parts, which name the button in their order: a name taken from its whole content would run the
 * parts' words together.
 */
type Parts = [string, string, string];

function IdleFace({ version, entry, parts }: { version: string; entry: VersionEntry | undefined; parts: Parts }) {
  const caption = entry && entryCaption(entry);
  return (
    <>
      <strong id={parts[0]}>Launch game</strong>
      <small>
        <Emblem size={14} />
        <span id={parts[1]} data-no-i18n>
          {entry ? entryTitle(entry) : `Orvel ${version}`}
        </span>
        {caption && (
          <span id={parts[2]} className="lp-launch-tag">
            {caption}
          </span>
        )}
      </small>
    </>
  );
}

/** The launch panel's figure, so that one launch never shows two. */
function PreparingFace({ progress, parts }: { progress: TaskProgress; parts: Parts }) {
  const figure = useLaunchFigure();
  const percent = figure?.percent ?? UNKNOWN_FILL_PERCENT;
  return (
    <>
      <span className="lp-launch-fill" style={{ width: `${percent}%` }} />
      <strong>
        <Spinner />
        <span id={parts[0]} className="ellipsis">
          {progress.stage}
        </span>
        {figure?.measured && <span id={parts[1]}>{`· ${percent}%`}</span>}
      </strong>
      <small id={parts[2]}>Getting the game ready</small>
    </>
  );
}

function RunningFace({ count, parts }: { count: number; parts: Parts }) {
  return (
    <>
      <strong id={parts[0]}>
        <StatusDot on />
        {count > 1 ? `${count} games running` : "In game"}
      </strong>
      <small id={parts[1]}>Click to close the game</small>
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
  const id = useId();
  const parts: Parts = [`${id}-1`, `${id}-2`, `${id}-3`];

  const launch = () => startGame(version, { server: directJoin.on ? directJoin.server?.address : null });

  return (
    <div className="lp-play">
      <div className={`lp-launch ${game.phase}`}>
        <button
          type="button"
          className="lp-launch-main"
          data-tour="launch"
          disabled={preparing}
          aria-labelledby={parts.join(" ")}
          onClick={game.phase === "running" ? stopGames : launch}
        >
          {game.phase === "idle" && (
            <IdleFace version={version} entry={catalogue?.find((entry) => entry.id === version)} parts={parts} />
          )}
          {game.phase === "preparing" && <PreparingFace progress={game} parts={parts} />}
          {game.phase === "running" && <RunningFace count={game.count} parts={parts} />}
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
