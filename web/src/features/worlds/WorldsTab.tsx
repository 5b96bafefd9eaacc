import { Archive, Earth, TriangleAlert } from "lucide-react";
import { orvel, type WorldEntry } from "@/bridge";
import { ContentIcon, ContentList, ContentRow, OpenFolderButton } from "@/shared/content";
import { formatCount } from "@/service";
import { useApp } from "@/state";
import { Button, Empty, Notice } from "@/ui";
import { Backups } from "./Backups";
import { timeAgo } from "./timeAgo";
import { useWorlds, type Worlds } from "./useWorlds";

function describeBackups(count: number): string {
  if (count === 0) return "no backups yet";
  return count === 1 ? "1 backup" : `${formatCount(count)} backups`;
}

function WorldRow({ world, index, worlds }: { world: WorldEntry; index: number; worlds: Worlds }) {
  const backupCount = worlds.backups.filter((backup) => backup.world === world.folder).length;
  const folder = (
    <span className="muted ellipsis" data-no-i18n>
      {world.folder}
    </span>
  );
  const hint = (
    <>
      <span>{timeAgo(world.lastPlayed)}</span> · <span>{describeBackups(backupCount)}</span>
    </>
  );
  return (
    <ContentRow
      index={index}
      icon={<ContentIcon placeholder={Earth} />}
      name={world.name}
      tags={world.folder !== world.name && folder}
      hint={hint}
      size={world.size}
    >
      <Button size="sm" icon={Archive} busy={worlds.isBusy(world.folder)} onClick={() => worlds.backUp(world)}>
        Back up
      </Button>
    </ContentRow>
  );
}

export function WorldsTab({ version }: { version: string }) {
  const running = useApp((state) => state.game.phase === "running");
  const worlds = useWorlds(version);
  const advice = `Worlds you create in singleplayer on ${version} show up here so you can back them up.`;
  return (
    <>
      <div className="content-toolbar">
        <p>{`Singleplayer worlds on ${version}. Backups keep the last 10 copies of each world.`}</p>
        <OpenFolderButton open={() => orvel.worlds.folder(version)} />
      </div>
      {running && (
        <Notice tone="warn" icon={TriangleAlert}>
          The game is open. Back up after you leave the world so the copy is complete.
        </Notice>
      )}
      <ContentList
        items={worlds.list}
        keyOf={(world) => world.folder}
        empty={<Empty icon={Earth} title="No worlds yet" text={advice} />}
      >
        {(world, index) => <WorldRow world={world} index={index} worlds={worlds} />}
      </ContentList>
      {worlds.backups.length > 0 && <Backups worlds={worlds} />}
    </>
  );
}
