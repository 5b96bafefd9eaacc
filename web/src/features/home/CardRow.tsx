import type { ComponentType } from "react";

/** A row or column of Home's cards. */
export function CardRow({ className, cards }: { className: string; cards: ComponentType[] }) {
  return (
    <div className={`lp-cards ${className}`}>
      {cards.map((Card, index) => (
        <Card key={index} />
      ))}
    </div>
  );
}
