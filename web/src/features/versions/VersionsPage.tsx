import { useEffect, useRef, useState } from "react";
import { orvel, type VersionEntry } from "@/bridge";
import { LaunchProfiles, ProfileEditor } from "@/features/profiles";
import { appStore, startGame, useLoadAfterGames } from "@/state";
import { Empty, PageHead, Segmented, Skeleton } from "@/ui";
import { ClientListNotice } from "./ClientListNotice";
import { entryOf, holds, KINDS, type Kind } from "./families";
import { FamilyCard } from "./FamilyCard";
import { installStore } from "./install";
import { UpdateChannel } from "./UpdateChannel";
import { useSelection } from "./useSelection";
import { VersionPanel } from "./VersionPanel";
import "./versions.css";

const KIND_CHOICES = Object.entries(KINDS).map(([kind, { title }]) => ({ value: kind as Kind, label: title }));
const PLACEHOLDER_CARDS = 6;

function useCatalogue() {
  const { data = [], reload } = useLoadAfterGames(orvel.versions.list, { failure: "Couldn't read your versions" });
  useEffect(
    () =>
      installStore.subscribe(({ busy }, previous) => {
        if (previous.busy && !busy) void reload();
      }),
    [reload],
  );
  return { catalogue: data, reload };
}

interface VersionsPageProps {
  /** Shown in a dialog: without the launch profiles and the update channel. */
  overlay?: boolean;
  onClose?: () => void;
}

export function VersionsPage({ overlay = false, onClose }: VersionsPageProps) {
  const { catalogue, reload } = useCatalogue();
  const { version, kind, families, family, chooseKind, chooseFamily, chooseEntry, reveal } = useSelection(catalogue);
  const [newProfileFor, setNewProfileFor] = useState<string>();
  const profiles = useRef<HTMLElement>(null);

  function play(entry: VersionEntry) {
    if (appStore.getState().game.phase !== "idle" || installStore.getState().busy) return;
    chooseEntry(entry);
    onClose?.();
    void startGame(entry.id, { stage: entry.installed ? "Preparing" : "Installing" });
  }

  function openProfiles(entry: VersionEntry) {
    if (overlay) setNewProfileFor(entry.id);
    else profiles.current?.scrollIntoView({ behavior: "smooth", block: "center" });
  }

  return (
    <>
      <div className="versions">
        <div className="grow">
          <PageHead title={overlay ? "Select a version" : "Versions"} description={KINDS[kind].description}>
            <Segmented label="Kind of version" options={KIND_CHOICES} value={kind} onChange={chooseKind} />
          </PageHead>
          <ClientListNotice catalogue={catalogue} onRetry={() => void reload()} />
          <div className="versions-grid">
            {catalogue.length === 0 && <Skeleton className="versions-placeholder" count={PLACEHOLDER_CARDS} />}
            {families.map((listed) => (
              <FamilyCard
                key={listed.id}
                family={listed}
                shown={listed === family}
                selected={holds(listed, version)}
                orvel={kind === "orvel"}
                onChoose={() => chooseFamily(listed)}
                onPlay={() => play(entryOf(listed, version))}
              />
            ))}
          </div>
          {catalogue.length > 0 && !family && (
            <Empty title="No versions here yet" text="Orvel adds versions with each update." />
          )}
        </div>
        {family && (
          <VersionPanel
            kind={kind}
            family={family}
            entry={entryOf(family, version)}
            onChoose={chooseEntry}
            onPlay={play}
            onOpenProfiles={openProfiles}
            onChanged={reload}
          />
        )}
      </div>
      {!overlay && <LaunchProfiles ref={profiles} entries={catalogue} version={version} onActivated={reveal} />}
      {!overlay && <UpdateChannel onChanged={reload} />}
      {newProfileFor && (
        <ProfileEditor
          profile={{ version: newProfileFor }}
          entries={catalogue}
          onClose={() => setNewProfileFor(undefined)}
        />
      )}
    </>
  );
}
