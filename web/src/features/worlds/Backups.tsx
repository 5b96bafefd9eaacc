import { Archive, History, Trash2 } from "lucide-react";
import { useState } from "react";
import type { WorldBackup } from "@/bridge";
import { ContentIcon, ContentList, ContentRow } from "@/shared/content";
import { formatDate } from "@/lib";
import { Button, ConfirmDialog, IconButton } from "@/ui";
import { timeAgo } from "./timeAgo";
import type { Worlds } from "./useWorlds";

function Created({ at }: { at: number }) {
  return (
    <>
      {formatDate(at, { dateStyle: "medium", timeStyle: "short" })} · <span>{timeAgo(at)}</span>
    </>
  );
}

export function Backups({ worlds }: { worlds: Worlds }) {
  const [deleting, setDeleting] = useState<WorldBackup>();

  function confirmDelete(backup: WorldBackup) {
    setDeleting(undefined);
    worlds.deleteBackup(backup);
  }

  return (
    <>
      <h2 className="content-heading">Backups</h2>
      <ContentList items={worlds.backups} keyOf={(backup) => backup.file}>
        {(backup, index) => (
          <ContentRow
            index={index}
            icon={<ContentIcon placeholder={Archive} />}
            name={backup.world}
            hint={<Created at={backup.created} />}
            size={backup.size}
          >
            <IconButton
              icon={Trash2}
              label="Delete backup"
              variant="subtle"
              size="sm"
              disabled={worlds.isBusy(backup.file)}
              onClick={() => setDeleting(backup)}
            />
            <Button size="sm" icon={History} busy={worlds.isBusy(backup.file)} onClick={() => worlds.restore(backup)}>
              Restore
            </Button>
          </ContentRow>
        )}
      </ContentList>
      {deleting && (
        <ConfirmDialog
          danger
          title="Delete backup"
          description={`Delete this backup of ${deleting.world}? It goes to the trash.`}
          confirmLabel="Delete"
          onConfirm={() => confirmDelete(deleting)}
          onCancel={() => setDeleting(undefined)}
        />
      )}
    </>
  );
}
