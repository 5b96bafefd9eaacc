import type { LucideIcon } from "lucide-react";
import { useEffect, useEffectEvent, useRef, type ComponentProps, type ReactNode } from "react";
import { classes } from "./classes";
import { useEscape } from "./useEscape";

interface PopoverProps {
  open: boolean;
  onClose(): void;
  /** The control that the panel hangs from. */
  anchor: ReactNode;
  align?: "start" | "end";
  above?: boolean;
  className?: string;
  children: ReactNode;
}

/** A floating panel that closes on Escape and on a press anywhere else. */
export function Popover({ open, onClose, anchor, align = "end", above, className, children }: PopoverProps) {
  const root = useRef<HTMLDivElement>(null);
  const closeIfOutside = useEffectEvent((event: MouseEvent) => {
    if (!root.current?.contains(event.target as Node)) onClose();
  });
  useEscape(onClose, open);
  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => closeIfOutside(event);
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [open]);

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
