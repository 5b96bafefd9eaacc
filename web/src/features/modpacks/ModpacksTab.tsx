import { FileDown, Plus } from "lucide-react";
import { useState } from "react";
import { orvel, type Loader } from "@/bridge";
import { useLoad } from "@/state";
import { Button, Notice, Skeleton } from "@/ui";
import { OfficialCard, SavedCard } from "./cards";
import { NewModpackForm } from "./NewModpackForm";
import { fitsLoader } from "./rules";
import { IMPORT_ID, type Modpacks } from "./useModpacks";
import "./modpacks.css";

interface ModpacksTabProps {
  modpacks: Modpacks;
  loader: Loader;
}

function OfficialModpacks({ modpacks, loader }: ModpacksTabProps) {
  const official = useLoad(() => orvel.mods.packs().catch(() => [])).data;
  const offered = official?.filter((pack) => fitsLoader(pack, loader));
  if (offered?.length === 0) return null;
  return (
    <>
      <header className="modpacks-head">
        <h2 className="content-heading">Orvel modpacks</h2>
        <p>{`Picked and checked by the Orvel team for ${modpacks.version}. Everything in them is approved.`}</p>
      </header>
      <div className="content-grid">
        {!offered && <Skeleton count={3} height={190} />}
        {offered?.map((pack, index) => (
          <OfficialCard key={pack.id} pack={pack} index={index} modpacks={modpacks} />
        ))}
      </div>
    </>
  );
}

export function ModpacksTab({ modpacks, loader }: ModpacksTabProps) {
  const { saved, mods, progress } = modpacks;
  const [naming, setNaming] = useState(false);
  return (
    <>
      <div className="content-toolbar">
        <header className="modpacks-head grow">
          <h2>Your modpacks</h2>
          <p>
            A modpack is a set of mods that are on together. Switch between them in one click, for Practice, BedWars or
            anything else.
          </p>
        </header>
        <Button icon={FileDown} busy={progress?.id === IMPORT_ID} disabled={!!progress} onClick={modpacks.importFile}>
          Import
        </Button>
        <Button variant="primary" icon={Plus} disabled={mods.length === 0} onClick={() => setNaming(true)}>
          New from current mods
        </Button>
      </div>
      {naming && <NewModpackForm modpacks={modpacks} onClose={() => setNaming(false)} />}
      {saved.length === 0 ? (
        <Notice>
          No modpacks yet. Install one of Orvel's below, or turn on the mods you want and save them as a modpack.
        </Notice>
      ) : (
        <div className="content-grid">
          {saved.map((pack, index) => (
            <SavedCard key={pack.name} {...pack} index={index} modpacks={modpacks} />
          ))}
        </div>
      )}
      <OfficialModpacks modpacks={modpacks} loader={loader} />
    </>
  );
}
