import type { LucideIcon } from "lucide-react";
import type { ComponentProps } from "react";
import { classes } from "./classes";
import { Spinner } from "./feedback";

const ICON_SIZES = { xs: 12, sm: 14, md: 16, lg: 18 };

export interface ButtonProps extends ComponentProps<"button"> {
  variant?: "primary" | "ghost" | "subtle";
  size?: keyof typeof ICON_SIZES;
  danger?: boolean;
  icon?: LucideIcon;
  /** Shows a spinner in place of the icon and refuses clicks. */
  busy?: boolean;
}

export function Button({
  variant = "ghost",
  size = "md",
  danger,
  icon: Icon,
  busy,
  disabled,
  className,
  children,
  ...rest
}: ButtonProps) {
  return (
    <button
      type="button"
      className={classes("btn", variant, size, danger && "danger", className)}
      disabled={disabled || busy}
      {...rest}
    >
      {busy ? <Spinner /> : Icon && <Icon size={ICON_SIZES[size]} />}
      {children}
    </button>
  );
}

/** A square button whose `label` is its tooltip and its accessible name. */
export function IconButton({ label, className, ...rest }: ButtonProps & { icon: LucideIcon; label: string }) {
  return <Button className={classes("icon", className)} title={label} aria-label={label} {...rest} />;
}

export function Chip({ active = false, className, ...rest }: ComponentProps<"button"> & { active?: boolean }) {
  return (
    <button type="button" className={classes("chip", active && "active", className)} aria-pressed={active} {...rest} />
  );
}
