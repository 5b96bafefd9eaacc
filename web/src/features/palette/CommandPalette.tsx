import { Search } from "lucide-react";
import { useEffect, useLayoutEffect, useMemo, useRef, useState, useSyncExternalStore, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { orvel, type ModEntry } from "@/bridge";
import { ignore, usePageEvent } from "@/lib";
import { paletteContributions, useApp, type PaletteEntry } from "@/state";
import { useDismiss } from "@/ui";
import { paletteEntries } from "./entries";
import { KeyCaps } from "./KeyCaps";
import { matchEntries } from "./match";
import { PaletteRow } from "./PaletteRow";
import "./palette.css";

const NONE: never[] = [];

/** Read once each time that the palette opens, so that typing asks the native side nothing. */
function useProfileMods(version: string): ModEntry[] {
  const [mods, setMods] = useState<ModEntry[]>(NONE);
  useEffect(() => {
    let open = true;
    orvel.mods.list(version).then((listed) => {
      if (open) setMods(listed);
    }, ignore);
    return () => {
      open = false;
    };
  }, [version]);
  return mods;
}

let contributedChanges = 0;

/** Counts the changes to what the features' entries are made of, so that the entries are made again after each. */
function subscribeToContributions(changed: () => void): () => void {
  const stops = paletteContributions().map((contribution) =>
    contribution.subscribe?.(() => {
      contributedChanges++;
      changed();
    }),
  );
  return () => stops.forEach((stop) => stop?.());
}

function usePaletteEntries(): PaletteEntry[] {
  const catalog = useApp((state) => state.catalog);
  const servers = useApp((state) => state.bootstrap?.servers) ?? NONE;
  const game = useApp((state) => state.game);
  const version = useApp((state) => state.version);
  const mods = useProfileMods(version);
  const contributed = useSyncExternalStore(subscribeToContributions, () => contributedChanges);
  return useMemo(
    () => paletteEntries({ catalog, servers, game, version, mods }),
    // `contributed` stands for the features' own state, which the entries read when they are made.
    // eslint-disable-next-line react/exhaustive-deps
    [catalog, servers, game, version, mods, contributed],
  );
}

function isPaletteKey({ key, ctrlKey, metaKey, altKey, shiftKey }: globalThis.KeyboardEvent): boolean {
  return (ctrlKey || metaKey) && !altKey && !shiftKey && key.toLowerCase() === "k";
}

/** Ctrl K, anywhere, opens and closes it; so does "orvel:palette" open it. */
function usePaletteToggle(): [boolean, (open: boolean) => void] {
  const [open, setOpen] = useState(false);
  usePageEvent("orvel:palette", () => setOpen(true));
  // In the commit itself: a key pressed as soon as the first frame shows comes before the effects that follow it.
  useLayoutEffect(() => {
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (!isPaletteKey(event)) return;
      event.preventDefault();
      setOpen((wasOpen) => !wasOpen);
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);
  return [open, setOpen];
}

function NoMatches({ query }: { query: string }) {
  return (
    <div className="palette-empty">
      {/* The query is the player's, so it stays apart from the translated words. */}
      <strong className="ellipsis">
        {"No matches for "}
        <span data-no-i18n>{`“${query.trim()}”`}</span>
      </strong>
      <p className="muted">Try a cosmetic name, a server or a page.</p>
    </div>
  );
}

function Results({
  matches,
  selected,
  onSelect,
  onRun,
}: {
  matches: PaletteEntry[];
  selected: number;
  onSelect(index: number): void;
  onRun(entry: PaletteEntry): void;
}) {
  const list = useRef<HTMLUListElement>(null);
  useEffect(() => {
    list.current?.querySelector("[aria-selected='true']")?.scrollIntoView({ block: "nearest" });
  }, [selected, matches]);
  return (
    <ul ref={list} className="palette-list" role="listbox" aria-label="Command palette">
      {matches.map((entry, index) => (
        <li key={entry.id} role="presentation" className="palette-item">
          {entry.group !== matches[index - 1]?.group && <div className="palette-group eyebrow">{entry.group}</div>}
          <PaletteRow
            entry={entry}
            selected={index === selected}
            onSelect={() => onSelect(index)}
            onRun={() => onRun(entry)}
          />
        </li>
      ))}
    </ul>
  );
}

function Foot() {
  return (
    <footer className="palette-foot">
      <span>
        <KeyCaps keys={["↑", "↓"]} />
        {" to move"}
      </span>
      <span>
        <KeyCaps keys={["Enter"]} />
        {" to open"}
      </span>
      <span className="grow" />
      <span>
        <KeyCaps keys={["Ctrl", "K"]} />
        {" anywhere"}
      </span>
    </footer>
  );
}

function Palette({ onClose }: { onClose(): void }) {
  const entries = usePaletteEntries();
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState(0);
  const matches = useMemo(() => matchEntries(entries, query), [entries, query]);
  const root = useDismiss(onClose);

  const run = (entry: PaletteEntry) => {
    onClose();
    entry.run();
  };

  const onKeyDown = (event: KeyboardEvent) => {
    const moves: Record<string, () => void> = {
      ArrowDown: () => setSelected(Math.min(selected + 1, matches.length - 1)),
      ArrowUp: () => setSelected(Math.max(selected - 1, 0)),
      Enter: () => matches[selected] && run(matches[selected]),
    };
    const move = moves[event.key];
    if (!move) return;
    event.preventDefault();
    move();
  };

  return createPortal(
    <div className="palette-layer">
      <div ref={root} role="dialog" aria-modal aria-label="Command palette" className="palette" onKeyDown={onKeyDown}>
        <label className="palette-search">
          <Search size={17} />
          <input
            autoFocus
            className="grow"
            value={query}
            placeholder="Search pages, settings, mods, friends or servers"
            onChange={(event) => {
              setQuery(event.target.value);
              setSelected(0);
            }}
          />
          <KeyCaps keys={["Esc"]} />
        </label>
        {matches.length > 0 ? (
          <Results matches={matches} selected={selected} onSelect={setSelected} onRun={run} />
        ) : (
          <NoMatches query={query} />
        )}
        <Foot />
      </div>
    </div>,
    document.body,
  );
}

/** The search-everything box. Each opening starts afresh, with the first row selected. */
export function CommandPalette() {
  const [open, setOpen] = usePaletteToggle();
  return open ? <Palette onClose={() => setOpen(false)} /> : null;
}
