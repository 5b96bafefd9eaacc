import type { ComponentProps } from "react";
import { Chip } from "@/ui";

/** A filter chip with the number of items behind it. */
export function CountChip({ count, children, ...rest }: ComponentProps<typeof Chip> & { count: number }) {
  return (
    <Chip {...rest}>
      {children}
      <span className="cos-count">{count}</span>
    </Chip>
  );
}
