import type { ReactNode } from "react";
import { classes } from "@/ui";

interface FigureProps {
  label: string;
  value: string;
  marked?: boolean;
  children?: ReactNode;
}

/** One number with its label, in a row of class "playtime-figures". */
export function Figure({ label, value, marked, children }: FigureProps) {
  return (
    <div className={classes("playtime-figure", marked && "marked")}>
      <strong>{value}</strong>
      <span>{label}</span>
      {children}
    </div>
  );
}
