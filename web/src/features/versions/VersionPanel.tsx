import { Download, Play, Settings2, Square } from "lucide-react";
import { vanillaVersionsOf, type VersionEntry } from "@/bridge";
import { VersionArt } from "@/shared/art";
import { stopGames } from "@/features/launch";
import { entryCaption, entryTitle } from "@/lib";
import { useApp, useSettings } from "@/state";
import { Badge, Button, IconButton } from "@/ui";
import type { Family, Kind } from "./families";
import { useInstall } from "./install";
import { LoaderChoice } from "./LoaderChoice";
import { ProgressBlock } from "./ProgressBlock";
import { CHANNEL_NAMES } from "./UpdateChannel";
import { VersionFacts } from "./VersionFacts";
import { VersionMenu } from "./VersionMenu";
import { VersionTools } from "./VersionTools";
import "./panel.css";

function LaunchButton({ entry, onPlay }: { entry: VersionEntry; onPlay(): void }) {
  const phase = useApp((state) => state.game.phase);
  const { busy } = useInstall();
  if (phase === "running") {
    return (
      <Button className="grow" variant="primary" size="lg" danger icon={Square} onClick={stopGames}>
        Stop game
      </Button>
    );
  }
  return (
    <Button
      className="grow"
      variant="primary"
      size="lg"
      icon={entry.installed ? Play : Download}
      busy={phase === "preparing"}
      disabled={busy}
      onClick={onPlay}
    >
      {entry.installed ? "Launch Game" : "Install & Play"}
    </Button>
  );
}

interface VersionPanelProps {
  kind: Kind;
  family: Family;
  entry: VersionEntry;
  onChoose(entry: VersionEntry): void;
  onPlay(entry: VersionEntry): void;
  onOpenProfiles(entry: VersionEntry): void;
  /** The files on disk have changed. */
  onChanged(): void;
}

export function VersionPanel({ kind, family, entry, onChoose, onPlay, onOpenProfiles, onChanged }: VersionPanelProps) {
  const settings = useSettings();
  const plainVersions = settings ? vanillaVersionsOf(settings) : [];
  const isOrvel = entry.flavor === "orvel";
  const orvelVersion = family.entries.find(({ flavor }) => flavor === "orvel")?.mc ?? "the Orvel release";

  return (
    <aside className="card version-panel" aria-label="Selected version">
      <header className="version-hero">
        <VersionArt className="version-hero-art" family={family.id} wide bare />
        <div className="eyebrow">Selected version</div>
        <h2 data-no-i18n>{entryTitle(entry)}</h2>
        <div className="inline">
          {entryCaption(entry) && <Badge tone="accent">{entryCaption(entry)}</Badge>}
          {isOrvel && <Badge>{CHANNEL_NAMES[entry.channel]}</Badge>}
        </div>
      </header>
      <div className="version-body">
        <div className="version-row">
          <span>Version</span>
          <VersionMenu key={family.id} family={family} entry={entry} tagged={kind === "orvel"} onChoose={onChoose} />
        </div>
        {kind === "orvel" && !isOrvel && (
          <p className="version-note">{`Orvel's HUD, cosmetics and friends run on ${orvelVersion}. ${entry.mc} opens with Fabric: your own mods work.`}</p>
        )}
        <div className="version-row">
          <span>Loader</span>
          <LoaderChoice entry={entry} plainVersions={plainVersions} />
        </div>
        <ProgressBlock entry={entry} />
        <div className="inline">
          <IconButton
            className="version-gear"
            icon={Settings2}
            size="lg"
            label="Launch profiles: memory, window size and Java options"
            onClick={() => onOpenProfiles(entry)}
          />
          <LaunchButton entry={entry} onPlay={() => onPlay(entry)} />
        </div>
        <VersionTools entry={entry} onChanged={onChanged} />
        <VersionFacts entry={entry} onChanged={onChanged} />
        {isOrvel && !plainVersions.includes(entry.id) && (
          <p className="version-note">
            Orvel updates are required to play online: the anti-cheat checks your build. Launch Game always updates
            first.
          </p>
        )}
      </div>
    </aside>
  );
}
