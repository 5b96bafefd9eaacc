import { Check, Download, Puzzle } from "lucide-react";
import type { ModSearchItem } from "@/bridge";
import { named } from "@/i18n";
import { ContentIcon, entrance } from "@/shared/content";
import { Badge, Button, Card } from "@/ui";
import { BlockedBadge } from "../installed/ModRow";
import { policyStatus } from "../rules";
import type { ModLibrary } from "../useModLibrary";

const CATEGORIES_SHOWN = 2;

interface HitProps {
  hit: ModSearchItem;
  library: ModLibrary;
}

function formatDownloads(count: number): string {
  if (count >= 1_000_000) return `${(count / 1_000_000).toFixed(1)}M`;
  return count >= 1000 ? `${Math.round(count / 1000)}K` : String(count);
}

function InstallControl({ hit, library }: HitProps) {
  if (policyStatus(hit.slug, library.policy) === "blocked") return <BlockedBadge />;
  if (library.mods?.some((mod) => mod.project === hit.project)) {
    return (
      <Badge tone="ok">
        <Check size={11} />
        Installed
      </Badge>
    );
  }
  return (
    <Button size="sm" disabled={library.busy} busy={library.isBusy(hit.project)} onClick={() => library.install(hit)}>
      Install
    </Button>
  );
}

export function HitCard({ hit, library, index }: HitProps & { index: number }) {
  return (
    <Card className="content-card mods-hit" aria-label={hit.title} style={entrance(index, 25, 12)}>
      <header className="inline">
        <ContentIcon src={hit.icon} placeholder={Puzzle} />
        <div className="grow">
          <h3 className="ellipsis" title={hit.title} data-no-i18n>
            {hit.title}
          </h3>
          <div className="muted ellipsis">{`by ${named(hit.author)}`}</div>
        </div>
        <InstallControl hit={hit} library={library} />
      </header>
      <p data-no-i18n>{hit.description}</p>
      <footer className="inline muted">
        <Download size={13} />
        <span className="grow">{formatDownloads(hit.downloads)}</span>
        {hit.categories.slice(0, CATEGORIES_SHOWN).map((category) => (
          <Badge key={category}>{category.replaceAll("-", " ")}</Badge>
        ))}
      </footer>
    </Card>
  );
}
