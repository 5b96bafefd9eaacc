import { CATEGORIES, CATEGORY_LABELS, CountChip } from "@/features/store";
import { Chip } from "@/ui";
import { itemsOn, type Shelf, type ShelfChoice } from "./shelves";

export function ShelfChips({ locker, shelf, onShelf }: ShelfChoice) {
  const choose = (target: Shelf) => ({ active: shelf === target, onClick: () => onShelf(target) });
  const countOn = (target: Shelf) => itemsOn(target, locker).length;
  const counted = (target: Shelf, label: string) =>
    (target === null || countOn(target) > 0) && (
      <CountChip count={countOn(target)} {...choose(target)}>
        {label}
      </CountChip>
    );
  return (
    <div className="cos-chips">
      {counted(null, "All")}
      {counted("equipped", "Equipped")}
      {counted("partner", "Partner exclusives")}
      {CATEGORIES.filter((category) => countOn(category) > 0).map((category) => (
        <Chip key={category} {...choose(category)}>
          {CATEGORY_LABELS[category]}
          {locker.equipped[category] && <span className="status-dot on" title="You have one on" />}
        </Chip>
      ))}
    </div>
  );
}
