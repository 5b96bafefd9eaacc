import type { LucideIcon } from "lucide-react";
import type { ComponentProps, ReactNode } from "react";
import { classes } from "./classes";
import { useDismiss } from "./useDismiss";

interface PopoverProps {
  open: boolean;
  onClose(): void;
  /** The control that the panel hangs from. */
  anchor: ReactNode;
  /** A selector for further controls that open and close the panel themselves. */
  otherAnchors?: string;
  align?: "start" | "end";
  above?: boolean;
  className?: string;
  children: ReactNode;
}

/** A floating panel that closes on Escape and on a press anywhere else. */
export function Popover({
  open,
  onClose,
  anchor,
  otherAnchors,
  align = "end",
  above,
  className,
  children,
}: PopoverProps) {
  const root = useDismiss(onClose, { active: open, except: otherAnchors });

  return (
    <div ref={root} className="popover-anchor">
      {anchor}
      {open && (
        <div data-no-drag className={classes("popover", align, above && "above", className)}>
          {children}
        </div>
      )}
    </div>
  );
}

export function MenuItem({
  icon: Icon,
  danger,
  className,
  children,
  ...rest
}: ComponentProps<"button"> & { icon?: LucideIcon; danger?: boolean }) {
  return (
    <button type="button" className={classes("menu-item", danger && "danger", className)} {...rest}>
      {Icon && <Icon size={15} />}
      {children}
    </button>
  );
}
