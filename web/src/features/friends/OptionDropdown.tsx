import { Check, ChevronDown } from "lucide-react";
import { useId, useState, type KeyboardEvent } from "react";
import { clamp } from "@/lib";
import { Button, classes, MenuItem, Popover, type Choice } from "@/ui";

const STAGGER_MS = 18;

interface OptionDropdownProps<T> {
  label: string;
  options: Choice<T>[];
  value: T;
  onChange(value: T): void;
}

/** A labelled drop-down list. The focus stays on its button, which takes the keys. */
export function OptionDropdown<T>({ label, options, value, onChange }: OptionDropdownProps<T>) {
  const id = useId();
  /** Null while the list is closed. */
  const [highlighted, setHighlighted] = useState<number | null>(null);
  const current = options.findIndex((option) => option.value === value);
  const isOpen = highlighted !== null;
  const open = () => setHighlighted(Math.max(current, 0));
  const close = () => setHighlighted(null);

  function choose(index: number) {
    const option = options[index];
    close();
    if (option && index !== current) onChange(option.value);
  }

  function keyActions(): Record<string, () => void> {
    if (!isOpen) return { Enter: open, " ": open, ArrowDown: open };
    const move = (step: number) => () => setHighlighted(clamp(highlighted + step, 0, options.length - 1));
    const confirm = () => choose(highlighted);
    return { Enter: confirm, " ": confirm, ArrowDown: move(1), ArrowUp: move(-1) };
  }

  function onKeyDown(event: KeyboardEvent) {
    const action = keyActions()[event.key];
    if (!action) return;
    event.preventDefault();
    action();
  }

  const button = (
    <Button
      size="sm"
      role="combobox"
      aria-label={label}
      aria-controls={id}
      aria-expanded={isOpen}
      aria-activedescendant={isOpen ? `${id}-${highlighted}` : undefined}
      onClick={isOpen ? close : open}
      onKeyDown={onKeyDown}
    >
      {options[current]?.label}
      <ChevronDown size={14} />
    </Button>
  );

  return (
    <div className="fr-dropdown">
      <span>{label}</span>
      <Popover above open={isOpen} onClose={close} anchor={button}>
        <div id={id} role="listbox">
          {options.map((option, index) => (
            <MenuItem
              key={index}
              id={`${id}-${index}`}
              role="option"
              tabIndex={-1}
              aria-selected={index === current}
              className={classes(index === highlighted && "highlighted")}
              style={{ animationDelay: `${index * STAGGER_MS}ms` }}
              onMouseEnter={() => setHighlighted(index)}
              onClick={() => choose(index)}
            >
              <span className="grow">{option.label}</span>
              {index === current && <Check size={14} />}
            </MenuItem>
          ))}
        </div>
      </Popover>
    </div>
  );
}
