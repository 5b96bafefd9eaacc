import { useState } from "react";
import { orvel, type VersionEntry } from "@/bridge";
import { entryTitle } from "@/lib";
import { toast, useAction } from "@/state";
import { Checkbox, ConfirmDialog } from "@/ui";

interface RemoveDialogProps {
  entry: VersionEntry;
  onRemoved(): void;
  onClose(): void;
}

export function RemoveDialog({ entry, onRemoved, onClose }: RemoveDialogProps) {
  const [withData, setWithData] = useState(false);
  const { run, busy } = useAction();

  async function remove() {
    const { removedGameFiles } = await orvel.versions.remove(entry.id, withData);
    toast(
      `${entryTitle(entry)} removed`,
      removedGameFiles
        ? "Shared libraries and sounds stay for your other versions."
        : `Minecraft ${entry.mc} stays: another install uses it.`,
    );
    onRemoved();
    onClose();
  }

  return (
    <ConfirmDialog
      title={`Remove ${entryTitle(entry)}?`}
      description="The game files for this version are deleted. Libraries and sounds other versions need are never touched, so nothing else breaks."
      confirmLabel="Remove"
      cancelLabel="Keep it"
      danger
      busy={busy}
      onConfirm={() => run("Couldn't remove it", remove)}
      onCancel={onClose}
    >
      <Checkbox checked={withData} onChange={setWithData}>
        <span>
          Also delete worlds, settings, mods and screenshots of this version
          <span className="muted version-warning">This can't be undone.</span>
        </span>
      </Checkbox>
    </ConfirmDialog>
  );
}
