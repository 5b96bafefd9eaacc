import type { LucideIcon } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
import { badgeCount } from "@/lib";
import { classes } from "./classes";

export type Tone = "neutral" | "accent" | "ok" | "warn" | "bad";

export function Spinner() {
  return <span className="spinner" aria-hidden />;
}

/** Placeholders for `count` things that are still loading. */
export function Skeleton({ height, count = 1, className }: { height?: number; count?: number; className?: string }) {
  return Array.from({ length: count }, (_, index) => (
    <div key={index} className={classes("skeleton", className)} style={{ height }} />
  ));
}

/** `percent` is 0 to 100, or null while the amount of work is unknown. */
/** `label` names what is measured, so that a screen reader can say it. */
export function Progress({ percent, label }: { percent: number | null; label: string }) {
  const shown = percent === null ? undefined : Math.max(0, Math.min(100, percent));
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-valuenow={shown}
      className={classes("progress", shown === undefined && "indeterminate")}
    >
      <div style={shown === undefined ? undefined : { width: `${shown}%` }} />
    </div>
  );
}

export function Badge({ tone = "neutral", className, ...rest }: ComponentProps<"span"> & { tone?: Tone }) {
  return <span className={classes("badge", `tone-${tone}`, className)} {...rest} />;
}

/** A small number on the corner of its positioned parent; nothing at zero. */
export function CountBadge({ count, className }: { count: number; className?: string }) {
  return count > 0 && <span className={classes("count-badge", className)}>{badgeCount(count)}</span>;
}

export function StatusDot({ on }: { on: boolean }) {
  return <span className={classes("status-dot", on && "on")} />;
}

interface NoticeProps {
  tone?: Tone;
  icon?: LucideIcon;
  action?: ReactNode;
  children: ReactNode;
}

/** A message that stays in the page, such as a form's error. */
export function Notice({ tone = "neutral", icon: Icon, action, children }: NoticeProps) {
  return (
    <div role={tone === "bad" ? "alert" : undefined} className={`notice tone-${tone}`}>
      {Icon && <Icon size={16} />}
      <div className="grow">{children}</div>
      {action}
    </div>
  );
}

interface EmptyProps {
  icon?: LucideIcon;
  title?: ReactNode;
  text?: ReactNode;
  /** What the player can do about it. */
  children?: ReactNode;
}

export function Empty({ icon: Icon, title, text, children }: EmptyProps) {
  return (
    <div className="empty-big">
      {Icon && <Icon size={34} strokeWidth={1.5} />}
      {title && <h3>{title}</h3>}
      {text && <p>{text}</p>}
      {children && <div className="inline">{children}</div>}
    </div>
  );
}
