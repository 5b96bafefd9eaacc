import { ChevronLeft, ChevronRight, Copy, FolderOpen, Link, Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import { orvel, type Screenshot } from "@/bridge";
import { useShortcutKeys } from "@/lib";
import { useAction } from "@/state";
import { Button, IconButton, Modal, Picture } from "@/ui";
import { copyShot, shareShot } from "./actions";
import { bareName, takenAt } from "./gallery";
import { RenameField } from "./RenameField";
import { sharedLink } from "./sharedLinks";
import type { Gallery } from "./useGallery";

const WIDTH = 1400;

function ShareButton({ shot, uploading, onClick }: { shot: Screenshot; uploading: boolean; onClick(): void }) {
  const [label, title] = sharedLink(shot)
    ? ["Copy link", "Copy the link again"]
    : ["Share link", "Upload it and copy a link you can paste anywhere"];
  return (
    <Button size="sm" variant="primary" icon={Link} title={title} busy={uploading} onClick={onClick}>
      {uploading ? "Uploading" : label}
    </Button>
  );
}

export function Lightbox({ shot, gallery }: { shot: Screenshot; gallery: Gallery }) {
  const { shown, open, rename, trash, deleting } = gallery;
  const { id } = shot;
  const [renaming, setRenaming] = useState(false);
  const { run, isBusy } = useAction();
  const position = shown.indexOf(shot);
  const [previous, next] = [shown[position - 1], shown[position + 1]];
  // The link is filed under the screenshot's name when the upload ends, so the name must last until then.
  const uploading = isBusy(id);
  const remove = () => uploading || trash([id]);

  useShortcutKeys(({ key }) => {
    if (key === "ArrowLeft" && previous) open(previous.id);
    if (key === "ArrowRight" && next) open(next.id);
    if (key === "Delete") remove();
  });

  function finishRenaming(name?: string) {
    setRenaming(false);
    if (name) rename(shot, name);
  }

  return (
    <Modal label={shot.name} width={WIDTH} className="shots-lightbox" onClose={() => open(undefined)}>
      <div className="shots-stage">
        <Picture src={shot.url} alt={shot.name} />
        <IconButton icon={ChevronLeft} label="Previous" disabled={!previous} onClick={() => open(previous?.id)} />
        <IconButton icon={ChevronRight} label="Next" disabled={!next} onClick={() => open(next?.id)} />
      </div>
      <div className="inline shots-bar">
        {renaming ? (
          <RenameField name={bareName(shot)} onDone={finishRenaming} />
        ) : (
          <span className="grow ellipsis" data-no-i18n>
            <b>{shot.name}</b>
            <span className="muted">{` · ${takenAt(shot)}`}</span>
          </span>
        )}
        <ShareButton
          shot={shot}
          uploading={uploading}
          onClick={() => run("Couldn't share it", () => shareShot(shot), id)}
        />
        <Button size="sm" icon={Copy} onClick={() => run("Couldn't copy", () => copyShot(id))}>
          Copy
        </Button>
        <Button size="sm" icon={Pencil} disabled={uploading} onClick={() => setRenaming(true)}>
          Rename
        </Button>
        <Button size="sm" icon={FolderOpen} onClick={() => run("Couldn't open the folder", () => orvel.shots.show(id))}>
          Show in folder
        </Button>
        <Button size="sm" danger icon={Trash2} busy={deleting} disabled={uploading} onClick={remove}>
          Delete
        </Button>
      </div>
    </Modal>
  );
}
