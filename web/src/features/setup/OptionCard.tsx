import { Check } from "lucide-react";
import type { ReactNode } from "react";
import { keptValueClass } from "@/lib";
import { classes } from "@/ui";

interface OptionCardProps {
  title: ReactNode;
  hint?: ReactNode;
  /** An icon before the title. */
  lead?: ReactNode;
  /** Something after the title, such as an amount. */
  aside?: ReactNode;
  selected: boolean;
  /** A CSS colour that tints the card. */
  accent?: string;
  disabled?: boolean;
  /** One of several that may all be chosen, rather than one out of a few. */
  toggles?: boolean;
  onClick(): void;
}

/** One choice of a step, as a large button that shows whether it is chosen. */
export function OptionCard({
  title,
  hint,
  lead,
  aside,
  selected,
  accent,
  disabled,
  toggles,
  onClick,
}: OptionCardProps) {
  return (
    <button
      type="button"
      role={toggles ? "checkbox" : "radio"}
      aria-checked={selected}
      className={classes(
        "setup-option",
        selected && "selected",
        accent && "tinted",
        accent && keptValueClass("--accent", accent),
      )}
      disabled={disabled}
      onClick={onClick}
    >
      {lead}
      <span className="setup-option-text">
        <b>{title}</b>
        {hint && <span>{hint}</span>}
      </span>
      {aside}
      <span className="setup-check" aria-hidden>
        {selected && <Check size={14} strokeWidth={3} />}
      </span>
    </button>
  );
}

export function StepHead({ title, subtitle }: { title: ReactNode; subtitle?: ReactNode }) {
  return (
    <header className="setup-head">
      <h1>{title}</h1>
      {subtitle && <p>{subtitle}</p>}
    </header>
  );
}
