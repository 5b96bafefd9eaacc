import { Search } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
import { classes } from "./classes";

/** An element's own properties, with `onChange` handing over the new value rather than the event. */
type Controlled<Tag extends "input" | "textarea", Value> = Omit<ComponentProps<Tag>, "value" | "onChange"> & {
  value: Value;
  onChange(value: Value): void;
};

export function TextInput({ onChange, className, ...rest }: Controlled<"input", string>) {
  return (
    <input
      className={classes("input", className)}
      spellCheck={false}
      onChange={(event) => onChange(event.target.value)}
      {...rest}
    />
  );
}

export function TextArea({ onChange, className, ...rest }: Controlled<"textarea", string>) {
  return (
    <textarea className={classes("input", className)} onChange={(event) => onChange(event.target.value)} {...rest} />
  );
}

export function SearchInput({ onChange, className, ...rest }: Controlled<"input", string>) {
  return (
    <label className={classes("input search", className)}>
      <Search size={15} />
      <input
        aria-label={rest.placeholder}
        spellCheck={false}
        onChange={(event) => onChange(event.target.value)}
        {...rest}
      />
    </label>
  );
}

export function Slider({ onChange, className, ...rest }: Controlled<"input", number> & { min: number; max: number }) {
  const share = (rest.value - rest.min) / (rest.max - rest.min || 1);
  return (
    <input
      type="range"
      className={classes("slider", className)}
      style={{ backgroundSize: `${share * 100}% 4px, 100% 4px` }}
      onChange={(event) => onChange(event.target.valueAsNumber)}
      {...rest}
    />
  );
}

interface SwitchProps {
  checked: boolean;
  onChange(checked: boolean): void;
  disabled?: boolean;
}

export function Toggle({ checked, onChange, disabled, label }: SwitchProps & { label: string }) {
  return (
    <button
      type="button"
      role="switch"
      className="toggle"
      aria-label={label}
      aria-checked={checked}
      disabled={disabled}
      onClick={() => onChange(!checked)}
    />
  );
}

export function Checkbox({ onChange, children, ...rest }: SwitchProps & { children: ReactNode }) {
  return (
    <label className="checkbox">
      <input type="checkbox" onChange={(event) => onChange(event.target.checked)} {...rest} />
      {children}
    </label>
  );
}

/** A control with its label above and an optional hint below. */
export function Field({ label, hint, children }: { label: ReactNode; hint?: ReactNode; children: ReactNode }) {
  return (
    <label className="field">
      <span className="field-label">{label}</span>
      {children}
      {hint && <span className="muted">{hint}</span>}
    </label>
  );
}
