import { SquareCheck } from "lucide-react";
import type { Screenshot } from "@/bridge";
import { formatCount } from "@/service";
import { Button, Chip, SearchInput, Segmented, type Choice } from "@/ui";
import { countByVersion, diskTotal, type View } from "./gallery";
import type { Gallery } from "./useGallery";

const SORTS: Choice<View["sort"]>[] = [
  { value: "new", label: "Newest" },
  { value: "old", label: "Oldest" },
  { value: "big", label: "Largest" },
];

export function Toolbar({ shots, gallery }: { shots: Screenshot[]; gallery: Gallery }) {
  const { view, changeView, selection, select } = gallery;
  const versions = [...countByVersion(shots)];
  const chips = [[null, shots.length] as const, ...(versions.length > 1 ? versions : [])];
  return (
    <div className="shots-toolbar">
      <div className="inline shots-versions">
        {chips.map(([version, count]) => (
          <Chip key={version} active={view.version === version} onClick={() => changeView({ version })}>
            {version ?? "All"}
            <small>{formatCount(count)}</small>
          </Chip>
        ))}
      </div>
      <div className="inline">
        <SearchInput placeholder="Search by name" value={view.search} onChange={(search) => changeView({ search })} />
        <Segmented label="Sort" options={SORTS} value={view.sort} onChange={(sort) => changeView({ sort })} />
        <Button icon={SquareCheck} onClick={() => select(selection ? undefined : new Set())}>
          {selection ? "Done" : "Select"}
        </Button>
        <span className="muted">{`${diskTotal(shots)} on disk`}</span>
      </div>
    </div>
  );
}
