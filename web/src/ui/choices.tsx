import type { LucideIcon } from "lucide-react";
import { useLayoutEffect, useRef, type ComponentProps, type ReactNode } from "react";
import { keptValueClass } from "@/lib";
import { classes } from "./classes";

export interface Choice<T> {
  value: T;
  label: ReactNode;
  icon?: LucideIcon;
  /** A tooltip. */
  title?: string;
  disabled?: boolean;
}

interface ChoiceProps<T> {
  options: readonly Choice<T>[];
  value: T;
  onChange(value: NoInfer<T>): void;
  /** The accessible name of the whole control. */
  label?: string;
  className?: string;
  disabled?: boolean;
}

type Key = string | number;

function ChoiceButtons<T extends Key>({
  options,
  value,
  onChange,
  disabled,
  role,
}: ChoiceProps<T> & { role: "tab" | "radio" }) {
  const stateAttribute = role === "tab" ? "aria-selected" : "aria-checked";
  return options.map(({ icon: Icon, ...option }) => (
    <button
      key={option.value}
      type="button"
      role={role}
      title={option.title}
      {...{ [stateAttribute]: option.value === value }}
      className={classes(option.value === value && "active")}
      disabled={disabled || option.disabled}
      onClick={() => onChange(option.value)}
    >
      {Icon && <Icon size={15} />}
      {option.label}
    </button>
  ));
}

/** One value out of a few, all in view. */
export function Segmented<T extends Key>(props: ChoiceProps<T>) {
  return (
    <div role="radiogroup" aria-label={props.label} className={classes("seg", props.className)}>
      <ChoiceButtons {...props} role="radio" />
    </div>
  );
}

/** Tells the styles where the active tab's underline slides in from. */
function useSlidingUnderline(value: Key) {
  const list = useRef<HTMLDivElement>(null);
  const previous = useRef<HTMLElement>(null);
  useLayoutEffect(() => {
    const from = previous.current;
    const to = list.current?.querySelector<HTMLElement>(".active") ?? null;
    previous.current = to;
    if (!from || !to) return;
    const slide = `translateX(${from.offsetLeft - to.offsetLeft}px) scaleX(${from.offsetWidth / to.offsetWidth})`;
    for (const name of [...to.classList].filter((name) => name.startsWith("kept-value-"))) to.classList.remove(name);
    const kept = keptValueClass("--slide-from", slide);
    if (kept) to.classList.add(kept);
  }, [value]);
  return list;
}

/** The sections of a page. */
export function Tabs<T extends Key>(props: ChoiceProps<T>) {
  const list = useSlidingUnderline(props.value);
  return (
    <div ref={list} role="tablist" aria-label={props.label} className={classes("tabs", props.className)}>
      <ChoiceButtons {...props} role="tab" />
    </div>
  );
}

type SelectProps<T> = ChoiceProps<T> & Omit<ComponentProps<"select">, "value" | "onChange">;

/** One value out of many, in a drop-down list. */
export function Select<T extends Key>({ options, value, onChange, label, className, ...rest }: SelectProps<T>) {
  const chooseAt = (index: number) => {
    const option = options[index];
    if (option) onChange(option.value);
  };
  return (
    <select
      className={classes("input", className)}
      aria-label={label}
      value={value}
      onChange={(event) => chooseAt(event.target.selectedIndex)}
      {...rest}
    >
      {options.map((option) => (
        <option key={option.value} value={option.value} disabled={option.disabled}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
