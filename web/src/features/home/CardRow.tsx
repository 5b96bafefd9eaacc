import type { ComponentType } from "react";
import { CardErrorBoundary } from "@/ui";

/** A row or column of Home's cards. A card that fails shows its own error, and the others stay. */
export function CardRow({ className, cards }: { className: string; cards: ComponentType[] }) {
  return (
    <div className={`lp-cards ${className}`}>
      {cards.map((Card, index) => (
        <CardErrorBoundary key={index}>
          <Card />
        </CardErrorBoundary>
      ))}
    </div>
  );
}
