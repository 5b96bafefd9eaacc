import { ArrowUp, Puzzle, ShieldCheck, Trash2 } from "lucide-react";
import { memo } from "react";
import type { ModEntry } from "@/bridge";
import { ContentIcon, ContentRow } from "@/shared/content";
import { Badge, classes, IconButton, Spinner, Toggle } from "@/ui";
import type { PolicyStatus } from "../rules";

interface ModRowProps {
  mod: ModEntry;
  index: number;
  status: PolicyStatus;
  hasUpdate: boolean;
  updating: boolean;
  busy: boolean;
  onToggle(mod: ModEntry): void;
  onRemove(mod: ModEntry): void;
  onUpdate(mod: ModEntry): void;
}

export function BlockedBadge() {
  return (
    <Badge tone="bad" title="Orvel turns it off before you play">
      Not allowed
    </Badge>
  );
}

function About({ mod: { description, authors, file } }: { mod: ModEntry }) {
  if (!description && authors.length > 0) return `By ${authors.join(", ")}`;
  return <span data-no-i18n>{description || file}</span>;
}

/** Memoised: a profile can hold hundreds of mods. */
export const ModRow = memo(function ModRow(props: ModRowProps) {
  const { mod, index, status, hasUpdate, updating, busy, onToggle, onRemove, onUpdate } = props;
  const tags = (
    <>
      {mod.version && (
        <span className="muted ellipsis mods-version" data-no-i18n>
          {mod.version}
        </span>
      )}
      {status === "approved" && (
        <Badge tone="ok" title="Reviewed by the Orvel team">
          <ShieldCheck size={11} />
          Approved
        </Badge>
      )}
      {status === "blocked" && <BlockedBadge />}
      {hasUpdate && (
        <button
          type="button"
          className="badge tone-accent mods-update"
          disabled={updating}
          onClick={() => onUpdate(mod)}
        >
          {updating ? <Spinner /> : <ArrowUp size={11} />}
          Update
        </button>
      )}
    </>
  );
  return (
    <ContentRow
      index={index}
      className={classes(!mod.enabled && "mods-off", status === "blocked" && "mods-blocked")}
      icon={<ContentIcon src={mod.icon} placeholder={Puzzle} />}
      name={mod.name}
      tags={tags}
      hint={<About mod={mod} />}
      size={mod.size}
    >
      <IconButton
        icon={Trash2}
        label="Remove"
        variant="subtle"
        size="sm"
        disabled={busy}
        onClick={() => onRemove(mod)}
      />
      <Toggle label={mod.name} checked={mod.enabled} disabled={busy} onChange={() => onToggle(mod)} />
    </ContentRow>
  );
});
