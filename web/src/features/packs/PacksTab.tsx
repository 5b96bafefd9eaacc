import { Palette, Plus, Search, Trash2, X } from "lucide-react";
import { useState } from "react";
import { orvel } from "@/bridge";
import { ContentIcon, ContentList, ContentRow, DropZone, OpenFolderButton } from "@/shared/content";
import { Badge, Button, Empty, IconButton } from "@/ui";
import { PackSearch } from "./PackSearch";
import { useResourcePacks } from "./useResourcePacks";
import "./packs.css";

export function PacksTab({ version }: { version: string }) {
  const packs = useResourcePacks(version);
  const [searching, setSearching] = useState(false);
  const addButton = (
    <Button variant="primary" icon={Plus} busy={packs.isBusy("add")} onClick={packs.pick}>
      Add packs
    </Button>
  );
  const empty = (
    <Empty
      icon={Palette}
      title="No resource packs yet"
      text="Drop resource pack .zip files here or pick them from your computer."
    >
      {addButton}
    </Empty>
  );

  return (
    <>
      <div className="content-toolbar">
        <p>{`Packs for ${version}. Drop .zip files here to add them.`}</p>
        <Button icon={searching ? X : Search} onClick={() => setSearching(!searching)}>
          {searching ? "Close search" : "Find packs"}
        </Button>
        <OpenFolderButton open={() => orvel.packs.folder(version)} />
        {addButton}
      </div>
      {searching && <PackSearch version={version} packs={packs} />}
      <ContentList items={packs.list} keyOf={(pack) => pack.file} empty={empty}>
        {(pack, index) => (
          <ContentRow
            index={index}
            icon={<ContentIcon pixelated src={pack.icon} placeholder={Palette} />}
            name={pack.name}
            tags={pack.folder && <Badge>folder</Badge>}
            hint={pack.description ? <span data-no-i18n>{pack.description}</span> : "Resource pack"}
            size={pack.size}
          >
            <IconButton
              icon={Trash2}
              label="Remove"
              variant="subtle"
              size="sm"
              disabled={packs.isBusy(pack.file)}
              onClick={() => packs.remove(pack)}
            />
          </ContentRow>
        )}
      </ContentList>
      <DropZone title={`Drop to add to ${version}`} hint="Resource packs" onDrop={packs.addDropped} />
    </>
  );
}
