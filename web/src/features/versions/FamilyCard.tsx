import { Check } from "lucide-react";
import { VersionArt } from "@/shared/art";
import { classes, StatusDot } from "@/ui";
import type { Family } from "./families";

interface FamilyCardProps {
  family: Family;
  /** The side panel shows this family. */
  shown: boolean;
  /** It holds the version that the play button starts. */
  selected: boolean;
  /** Orvel runs on its versions, so the card carries Orvel's emblem. */
  orvel: boolean;
  onChoose(): void;
  onPlay(): void;
}

export function FamilyCard({ family, shown, selected, orvel, onChoose, onPlay }: FamilyCardProps) {
  const installed = family.entries.some((entry) => entry.installed);
  return (
    <button
      type="button"
      className={classes("tile family-card", shown && "shown")}
      aria-label={family.name}
      aria-pressed={shown}
      onClick={onChoose}
      onDoubleClick={onPlay}
    >
      <VersionArt className="family-art" family={family.id} label={family.id} live={shown} emblem={orvel} />
      {selected && (
        <span className="family-selected">
          <Check size={11} strokeWidth={3.5} />
          Selected
        </span>
      )}
      <span className="family-caption">
        <strong data-no-i18n>{family.name}</strong>
        <span className="inline">
          <StatusDot on={installed} />
          {installed ? "Installed" : "Not installed"}
        </span>
      </span>
    </button>
  );
}
