import type { PaletteEntry } from "@/state";
import { Picture } from "@/ui";
import { KeyCaps } from "./KeyCaps";

function EntryIcon({ icon }: Pick<PaletteEntry, "icon">) {
  if ("picture" in icon) return <Picture className="palette-picture" src={icon.picture} loading="lazy" />;
  const Icon = icon;
  return <Icon size={16} />;
}

function Hint({ hint, hintKind }: { hint: string; hintKind: PaletteEntry["hintKind"] }) {
  if (hintKind === "keys") return <KeyCaps keys={hint.split(" ")} />;
  return (
    <span className="palette-hint ellipsis" data-no-i18n={hintKind === "data" || undefined}>
      {hint}
    </span>
  );
}

interface PaletteRowProps {
  entry: PaletteEntry;
  selected: boolean;
  onSelect(): void;
  onRun(): void;
}

export function PaletteRow({ entry, selected, onSelect, onRun }: PaletteRowProps) {
  return (
    <div
      role="option"
      aria-selected={selected}
      className="palette-row"
      data-entry={entry.id}
      onMouseMove={selected ? undefined : onSelect}
      onClick={onRun}
    >
      <span className="palette-icon">
        <EntryIcon icon={entry.icon} />
      </span>
      <span className="palette-label ellipsis" data-no-i18n={entry.named || undefined}>
        {entry.label}
      </span>
      {entry.hint && <Hint hint={entry.hint} hintKind={entry.hintKind} />}
    </div>
  );
}
