import type { ComponentProps, ReactNode } from "react";
import { classes } from "./classes";

export function Card({ padded, className, ...rest }: ComponentProps<"section"> & { padded?: boolean }) {
  return <section className={classes("card", padded && "padded", className)} {...rest} />;
}

interface PageHeadProps {
  title: ReactNode;
  eyebrow?: ReactNode;
  description?: ReactNode;
  className?: string;
  /** The page's actions, pushed to the right. */
  children?: ReactNode;
}

export function PageHead({ title, eyebrow, description, className, children }: PageHeadProps) {
  return (
    <header className={classes("page-head", className)}>
      <div className="grow">
        {eyebrow && <div className="eyebrow">{eyebrow}</div>}
        <h1>{title}</h1>
        {description && <p>{description}</p>}
      </div>
      {children && <div className="inline">{children}</div>}
    </header>
  );
}

interface RowProps extends Omit<ComponentProps<"div">, "title"> {
  title: ReactNode;
  hint?: ReactNode;
  /** A picture or icon before the title. */
  lead?: ReactNode;
}

/** One line of a list inside a card: what it is on the left, its controls (the children) on the right. */
export function Row({ title, hint, lead, className, children, ...rest }: RowProps) {
  return (
    // The English title names the row for those who look for it, since the one on screen is translated.
    <div className={classes("row", className)} data-row={typeof title === "string" ? title : undefined} {...rest}>
      {lead}
      <div className="grow">
        <div className="row-title">{title}</div>
        {hint && <div className="row-hint">{hint}</div>}
      </div>
      {children && <div className="inline">{children}</div>}
    </div>
  );
}
