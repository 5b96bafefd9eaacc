import { Download, Plus } from "lucide-react";
import { named } from "@/i18n";
import { entrance } from "@/shared/content";
import { formatCount, type PreviewModule, type SharedLayout } from "@/service";
import { Button, Card } from "@/ui";
import { placeChips } from "./thumbnail";
import type { Layouts } from "./useLayouts";

function Thumbnail({ modules }: { modules: PreviewModule[] }) {
  return (
    <div className="layouts-thumbnail" aria-hidden data-no-i18n>
      <Plus size={12} />
      {placeChips(modules).map(({ label, color, fontSize, left, top }, index) => (
        <span key={index} style={{ left: `${left}%`, top: `${top}%`, fontSize, borderColor: color }}>
          {label}
        </span>
      ))}
    </div>
  );
}

export function LayoutCard({ layout, index, layouts }: { layout: SharedLayout; index: number; layouts: Layouts }) {
  const { code, name } = layout;
  return (
    <Card className="content-card" aria-label={name} style={entrance(index, 35)}>
      <Thumbnail modules={layout.preview} />
      <header>
        <h3 className="ellipsis" data-no-i18n>
          {name}
        </h3>
        <div className="muted ellipsis">{`by ${named(layout.author)} · ${layout.modules} modules`}</div>
      </header>
      <footer className="inline">
        <span className="inline muted grow layouts-uses" title="Times applied">
          <Download size={13} />
          {formatCount(layout.uses)}
        </span>
        <code className="layouts-code select-all" data-no-i18n>
          {code}
        </code>
        <Button size="sm" busy={layouts.isBusy(code)} disabled={!layouts.canApply} onClick={() => layouts.apply(code)}>
          Apply
        </Button>
      </footer>
    </Card>
  );
}
