import { Trophy, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { SessionRecap } from "@/bridge";
import { SECOND } from "@/lib";
import { formatCount } from "@/service";
import { appStore, useApp } from "@/state";
import { IconButton, useCornerCard } from "@/ui";
import { longDuration } from "./durations";
import { Figure } from "./Figure";
import "./playtime.css";

const SHOWN_MS = 20 * SECOND;
const TICK_MS = 250;

const dismiss = () => appStore.setState({ recap: null });

/** The time that `recap` has left on screen. */
function useCountdown(recap: SessionRecap, paused: boolean): number {
  const [leftMs, setLeftMs] = useState(SHOWN_MS);
  const [counted, setCounted] = useState(recap);
  if (counted !== recap) {
    setCounted(recap);
    setLeftMs(SHOWN_MS);
  }
  useEffect(() => {
    if (paused) return;
    const timer = setInterval(() => setLeftMs((ms) => ms - TICK_MS), TICK_MS);
    return () => clearInterval(timer);
  }, [paused]);
  useEffect(() => {
    if (leftMs <= 0) dismiss();
  }, [leftMs]);
  return leftMs;
}

function Record({ label, value, improved }: { label: string; value: number; improved: boolean }) {
  return (
    <Figure label={label} value={formatCount(value)} marked={improved}>
      {improved && <em>New best</em>}
    </Figure>
  );
}

function Servers({ servers: [first, ...others] }: { servers: string[] }) {
  if (!first) return <span>Singleplayer</span>;
  return (
    <span className="sensitive" data-no-i18n>
      {others.length > 0 ? `${first} +${others.length}` : first}
    </span>
  );
}

function Recap({ recap }: { recap: SessionRecap }) {
  const { session, version, improved } = recap;
  const [hovered, setHovered] = useState(false);
  const leftMs = useCountdown(recap, hovered);
  const card = useRef<HTMLElement>(null);
  useCornerCard(card);
  return (
    <aside
      ref={card}
      role="status"
      className="floating-card recap"
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
    >
      <header className="recap-head">
        <div className="grow">
          <div className="eyebrow">Good session</div>
          <h3>{longDuration(session.ms)}</h3>
          <div className="muted ellipsis">
            <span data-no-i18n>{`${version} · `}</span>
            <Servers servers={session.servers} />
          </div>
        </div>
        <IconButton variant="subtle" size="sm" icon={X} label="Close" onClick={dismiss} />
      </header>
      <div className="playtime-figures">
        <Record label="Hits" value={session.hits} improved={improved.includes("hits")} />
        <Record label="Best combo" value={session.bestCombo} improved={improved.includes("combo")} />
        <Record label="Top CPS" value={session.maxCps} improved={improved.includes("cps")} />
        <Figure label="Avg FPS" value={session.avgFps ? String(session.avgFps) : "—"} />
      </div>
      {improved.includes("session") && (
        <p className="inline recap-longest">
          <Trophy size={14} />
          Your longest session yet.
        </p>
      )}
      <div className="recap-time" style={{ transform: `scaleX(${leftMs / SHOWN_MS})` }} />
    </aside>
  );
}

export function SessionRecapCard() {
  const recap = useApp((state) => state.recap);
  return recap && <Recap recap={recap} />;
}
