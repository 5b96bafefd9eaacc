import { ChevronRight, Layers, Plus, Puzzle, TriangleAlert } from "lucide-react";
import { useCallback, useDeferredValue, useState } from "react";
import { orvel, type ModEntry } from "@/bridge";
import { OpenFolderButton } from "@/shared/content";
import { formatCount } from "@/service";
import { Button, Card, Empty, Notice, SearchInput } from "@/ui";
import { loaderName, type GameProfile } from "../gameProfile";
import { useRequestedMod } from "../requestedMod";
import { duplicateNames } from "../rules";
import type { ModLibrary } from "../useModLibrary";
import { ModList } from "./ModList";
import { MoreMenu } from "./MoreMenu";

interface InstalledTabProps {
  library: ModLibrary;
  activeModpack: string | undefined;
  onOpenTab(tab: "packs" | "browse"): void;
}

function Summary({ mods, profile }: { mods: ModEntry[]; profile: GameProfile }) {
  const remark =
    profile.flavor === "orvel"
      ? "Orvel itself is always installed and can't be turned off here"
      : `this is a ${loaderName(profile)} version, so Orvel's HUD and cosmetics aren't loaded`;
  return (
    <p className="muted grow">
      <span>{`${formatCount(mods.filter((mod) => mod.enabled).length)} of ${formatCount(mods.length)} on`}</span> ·{" "}
      <span>{remark}</span>
    </p>
  );
}

export function InstalledTab({ library, activeModpack, onOpenTab }: InstalledTabProps) {
  const { profile, mods } = library;
  const [filter, setFilter] = useState("");
  const shownFilter = useDeferredValue(filter);
  const requested = useRequestedMod(
    profile.id,
    mods,
    shownFilter,
    useCallback(() => setFilter(""), []),
  );
  const duplicates = duplicateNames(mods ?? []).join(", ");
  const pick = () => library.add("pick", () => orvel.mods.pick(profile.id));
  const addButton = (
    <Button variant="primary" icon={Plus} busy={library.isBusy("pick")} onClick={pick}>
      Add mods
    </Button>
  );

  return (
    <>
      {duplicates && (
        <Notice tone="warn" icon={TriangleAlert}>
          {`Two copies of ${duplicates} are on. Turn one off or the game may not start.`}
        </Notice>
      )}
      <div className="content-toolbar">
        <SearchInput className="grow" placeholder="Filter your mods" value={filter} onChange={setFilter} />
        <OpenFolderButton open={() => orvel.mods.folder(profile.id)} />
        <MoreMenu library={library} />
        {addButton}
      </div>
      {mods && mods.length > 0 && (
        <div className="inline">
          <Summary mods={mods} profile={profile} />
          <Button size="sm" variant="subtle" icon={Layers} onClick={() => onOpenTab("packs")}>
            {activeModpack === undefined ? "Your own mix · no modpack selected" : `Modpack ${activeModpack}`}
            <ChevronRight size={14} />
          </Button>
        </div>
      )}
      {mods?.length === 0 ? (
        <Card>
          <Empty
            icon={Puzzle}
            title="No mods yet"
            text={`Drop ${loaderName(profile)} .jar files here, pick them from your computer, or find one in Browse.`}
          >
            {addButton}
            <Button onClick={() => onOpenTab("browse")}>Browse mods</Button>
          </Empty>
        </Card>
      ) : (
        <ModList key={profile.id} library={library} filter={shownFilter} requested={requested} />
      )}
      <p className="muted">
        Mods the Orvel team hasn't reviewed are fine to use, but servers that check clients can see you as modified.
        Mods that give an unfair advantage are turned off before you play, and servers have their own rules too.
      </p>
    </>
  );
}
