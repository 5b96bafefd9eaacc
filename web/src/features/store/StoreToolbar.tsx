import { EyeOff, Heart, X } from "lucide-react";
import type { Ref } from "react";
import type { Cosmetic } from "@/service";
import { Chip, SearchInput, Select } from "@/ui";
import { SORTS, type StoreQuery } from "./browse";
import { CountChip } from "./CountChip";
import { CATEGORIES, CATEGORY_LABELS } from "./vocabulary";

interface StoreToolbarProps {
  ref: Ref<HTMLDivElement>;
  catalog: Cosmetic[];
  wishlist: string[];
  query: StoreQuery;
  onChange(change: Partial<StoreQuery>): void;
}

export function StoreToolbar({ ref, catalog, wishlist, query, onChange }: StoreToolbarProps) {
  const filterBy = (category: StoreQuery["category"]) => ({
    active: query.category === category,
    onClick: () => onChange({ category }),
  });
  const stocked = CATEGORIES.map((category) => ({
    category,
    count: catalog.filter((item) => item.category === category).length,
  })).filter(({ count }) => count > 0);

  return (
    <div ref={ref} className="store-toolbar">
      <div className="cos-chips grow">
        <CountChip count={catalog.length} {...filterBy(null)}>
          All
        </CountChip>
        {query.collection && (
          <Chip active title="Show every collection" onClick={() => onChange({ collection: null })}>
            {query.collection}
            <X size={13} />
          </Chip>
        )}
        {wishlist.length > 0 && (
          <CountChip count={catalog.filter(({ id }) => wishlist.includes(id)).length} {...filterBy("wishlist")}>
            <Heart size={13} />
            Wishlist
          </CountChip>
        )}
        {stocked.map(({ category, count }) => (
          <CountChip key={category} count={count} {...filterBy(category)}>
            {CATEGORY_LABELS[category]}
          </CountChip>
        ))}
      </div>
      <div className="store-tools">
        <SearchInput placeholder="Search" value={query.search} onChange={(search) => onChange({ search })} />
        <Chip
          active={query.hideOwned}
          title="Only show what you don't have yet"
          onClick={() => onChange({ hideOwned: !query.hideOwned })}
        >
          <EyeOff size={13} />
          Hide owned
        </Chip>
        <Select label="Sort" options={SORTS} value={query.sort} onChange={(sort) => onChange({ sort })} />
      </div>
    </div>
  );
}
