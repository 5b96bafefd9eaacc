import { Shirt } from "lucide-react";
import { useState } from "react";
import { byRarity } from "@/features/store";
import { containsText } from "@/lib";
import type { Cosmetic, Locker } from "@/service";
import { go, type Action } from "@/state";
import { Button, Empty, SearchInput, Select } from "@/ui";
import { isEquipped } from "./equip";
import { FiltersChip, FiltersPanel } from "./Filters";
import { OwnedCard } from "./OwnedCard";
import { itemsOn, type Shelf } from "./shelves";
import { useCosmeticFilters } from "./useCosmeticFilters";

/** Up to this many items are taken in at a glance. */
const FEW = 6;

const SORTS = [
  { value: "recent", label: "Recently added" },
  { value: "rarity", label: "Rarity" },
  { value: "name", label: "Name" },
] as const;

type Sort = (typeof SORTS)[number]["value"];

const byName = (a: Cosmetic, b: Cosmetic) => a.name.localeCompare(b.name, "en");

const ORDERS: Record<Sort, typeof byName> = {
  recent: () => 0,
  rarity: (a, b) => byRarity(a, b) || byName(a, b),
  name: byName,
};

function EmptyLocker() {
  return (
    <Empty icon={Shirt} title="Your locker is empty" text="Capes, wings, hats, pets and more are waiting in the store.">
      <Button variant="primary" onClick={() => go("store")}>
        Go to the store
      </Button>
    </Empty>
  );
}

interface OwnedItemsProps {
  locker: Locker;
  shelf: Shelf;
  action: Action;
  onHover(item: Cosmetic | undefined): void;
}

export function OwnedItems({ locker, shelf, action, onHover }: OwnedItemsProps) {
  const [search, setSearch] = useState("");
  const [sort, setSort] = useState<Sort>("recent");
  const filters = useCosmeticFilters();
  if (locker.owned.length === 0) return <EmptyLocker />;

  const items = itemsOn(shelf, locker)
    .filter((item) => containsText(item.name, search) && filters.match(item))
    .sort(ORDERS[sort]);
  return (
    <>
      {locker.owned.length > FEW && (
        <div className="locker-tools inline">
          <SearchInput className="grow" placeholder="Search your cosmetics" value={search} onChange={setSearch} />
          <FiltersChip filters={filters} />
          <Select label="Sort" options={SORTS} value={sort} onChange={setSort} />
        </div>
      )}
      {filters.open && <FiltersPanel filters={filters} />}
      <div className="cos-grid compact" onMouseLeave={() => onHover(undefined)}>
        {items.map((item) => (
          <OwnedCard
            key={item.id}
            item={item}
            equipped={isEquipped(locker, item)}
            action={action}
            onHover={() => onHover(item)}
          />
        ))}
        {items.length === 0 && <Empty text="Nothing matches" />}
      </div>
    </>
  );
}
