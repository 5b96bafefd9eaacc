import { Check, ChevronDown } from "lucide-react";
import { useState } from "react";
import type { VersionEntry } from "@/bridge";
import { Badge, Button, MenuItem, Popover } from "@/ui";
import type { Family } from "./families";
import { useInstall } from "./install";

interface VersionMenuProps {
  family: Family;
  entry: VersionEntry;
  /** Says of each choice whether Orvel runs on it. */
  tagged: boolean;
  onChoose(entry: VersionEntry): void;
}

export function VersionMenu({ family, entry, tagged, onChoose }: VersionMenuProps) {
  const [open, setOpen] = useState(false);
  const { busy } = useInstall();
  if (family.entries.length < 2) return <strong>{entry.mc}</strong>;

  function choose(chosen: VersionEntry) {
    setOpen(false);
    onChoose(chosen);
  }

  const button = (
    <Button size="sm" aria-expanded={open} disabled={busy} onClick={() => setOpen(!open)}>
      {entry.mc}
      <ChevronDown size={14} />
    </Button>
  );
  return (
    <Popover open={open} onClose={() => setOpen(false)} anchor={button} className="version-menu">
      {family.entries.map((choice) => (
        <MenuItem key={choice.id} onClick={() => choose(choice)}>
          <span className="grow">{choice.mc}</span>
          {choice === entry && <Check size={14} color="var(--orvel)" />}
          {tagged && (choice.flavor === "orvel" ? <Badge tone="accent">Orvel</Badge> : <Badge>No Orvel yet</Badge>)}
        </MenuItem>
      ))}
    </Popover>
  );
}
