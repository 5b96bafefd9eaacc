import { SlidersHorizontal } from "lucide-react";
import { Button, Card, Chip } from "@/ui";
import { COLOURS, THEMES, type CosmeticFilters } from "./useCosmeticFilters";

export function FiltersChip({ filters: { chosen, open, setOpen } }: { filters: CosmeticFilters }) {
  return (
    <Chip active={open || chosen.length > 0} aria-expanded={open} onClick={() => setOpen(!open)}>
      <SlidersHorizontal size={13} />
      Filters
      {chosen.length > 0 && <span className="cos-count">{chosen.length}</span>}
    </Chip>
  );
}

export function FiltersPanel({ filters: { chosen, toggle, clear } }: { filters: CosmeticFilters }) {
  return (
    <Card className="locker-filters">
      <span className="field-label">Color</span>
      <div className="cos-chips">
        {COLOURS.map(({ tag, label, swatch }) => (
          <button
            key={tag}
            type="button"
            className="locker-swatch"
            style={{ background: swatch }}
            title={label}
            aria-label={label}
            aria-pressed={chosen.includes(tag)}
            onClick={() => toggle(tag)}
          />
        ))}
      </div>
      <span className="field-label">Theme</span>
      <div className="cos-chips">
        {THEMES.map((theme) => (
          <Chip key={theme} active={chosen.includes(theme)} onClick={() => toggle(theme)}>
            {theme}
          </Chip>
        ))}
        {chosen.length > 0 && (
          <Button variant="subtle" size="sm" onClick={clear}>
            Clear all
          </Button>
        )}
      </div>
    </Card>
  );
}
