import { LayoutDashboard, TriangleAlert, Undo2 } from "lucide-react";
import type { LayoutSort } from "@/service";
import { Button, Card, Chip, Empty, Notice, Skeleton, type Choice } from "@/ui";
import { CodeBox, ShareBox } from "./boxes";
import { LayoutCard } from "./LayoutCard";
import { useLayouts, type Layouts } from "./useLayouts";
import "./layouts.css";

const SORTS: Choice<LayoutSort>[] = [
  { value: "top", label: "Most used" },
  { value: "new", label: "Newest" },
];

function Gallery({ layouts }: { layouts: Layouts }) {
  const { gallery } = layouts;
  if (gallery?.length === 0) {
    return (
      <Card>
        <Empty icon={LayoutDashboard} title="No layouts yet" text="Be the first: name yours above and share it." />
      </Card>
    );
  }
  return (
    <div className="content-grid">
      {!gallery && <Skeleton count={3} height={230} />}
      {gallery?.map((layout, index) => (
        <LayoutCard key={layout.code} layout={layout} index={index} layouts={layouts} />
      ))}
    </div>
  );
}

function HudLayouts({ version }: { version: string }) {
  const layouts = useLayouts(version);
  return (
    <>
      <div className="layouts-boxes">
        <ShareBox layouts={layouts} />
        <CodeBox layouts={layouts} />
      </div>
      <div className="inline layouts-sorts">
        {SORTS.map(({ value, label }) => (
          <Chip key={value} active={value === layouts.sort} onClick={() => layouts.setSort(value)}>
            {label}
          </Chip>
        ))}
        <span className="grow" />
        {layouts.hasBackup && (
          <Button
            size="sm"
            icon={Undo2}
            busy={layouts.isBusy("undo")}
            disabled={!layouts.gameClosed}
            onClick={layouts.undo}
          >
            Undo last layout
          </Button>
        )}
      </div>
      {!layouts.gameClosed && (
        <Notice tone="warn" icon={TriangleAlert}>
          Close the game to apply a layout: it saves its own settings when it closes.
        </Notice>
      )}
      <Gallery layouts={layouts} />
    </>
  );
}

export function LayoutsTab({ version, hasHud }: { version: string; hasHud: boolean }) {
  if (hasHud) return <HudLayouts version={version} />;
  return (
    <Card>
      <Empty
        icon={LayoutDashboard}
        title="HUD layouts are for Orvel versions"
        text="Switch to 1.8.9, 1.7.10, 1.20.4 or 1.21.11 at the top: that's where Orvel's HUD runs."
      />
    </Card>
  );
}
