import { ChartColumn, Trophy } from "lucide-react";
import { createPortal } from "react-dom";
import type { Bests, PlayStats } from "@/bridge";
import { DAY_AND_MONTH, emitPageEvent, formatDate, TIME_OF_DAY } from "@/lib";
import { formatCount } from "@/service";
import { Button, useDismiss } from "@/ui";
import { dayKey, daysAgo, longestMs, recentDays, totalMs } from "./days";
import { longDuration, shortDuration } from "./durations";
import { Figure } from "./Figure";
import "./playtime.css";

const WIDTH = 380;
const MARGIN = 12;
const SHOWN_SESSIONS = 6;
const MIN_BAR_PERCENT = { played: 6, empty: 2 };

function PersonalBests({ bests }: { bests: Bests }) {
  const figures = [
    { label: "Top CPS", value: bests.cps, format: formatCount },
    { label: "Best combo", value: bests.combo, format: formatCount },
    { label: "Most hits", value: bests.hits, format: formatCount },
    { label: "Longest session", value: bests.sessionMs, format: shortDuration },
  ].filter(({ value }) => value > 0);
  if (figures.length === 0) return null;
  return (
    <section>
      <h4>
        <Trophy size={13} />
        Personal bests
      </h4>
      <div className="playtime-figures">
        {figures.map(({ label, value, format }) => (
          <Figure key={label} label={label} value={format(value)} />
        ))}
      </div>
    </section>
  );
}

function WeekChart({ byDay }: Pick<PlayStats, "byDay">) {
  const days = recentDays(byDay, 7);
  const heightOf = (ms: number) =>
    Math.max(ms > 0 ? MIN_BAR_PERCENT.played : MIN_BAR_PERCENT.empty, Math.round((100 * ms) / longestMs(days)));
  return (
    <section>
      <h4>{`This week · ${longDuration(totalMs(days))}`}</h4>
      <div role="img" aria-label="Playtime over the last 7 days" className="playtime-week">
        {days.map(({ key, date, ms }) => (
          <div key={key} title={`${key}: ${longDuration(ms)}`}>
            <i style={{ height: `${heightOf(ms)}%` }} />
            <span data-no-i18n>{formatDate(date, { weekday: "narrow" })}</span>
          </div>
        ))}
      </div>
    </section>
  );
}

function whenPlayed(at: number): string {
  const day = dayKey(new Date(at));
  if (day === dayKey(daysAgo(0))) return formatDate(at, TIME_OF_DAY);
  return day === dayKey(daysAgo(1)) ? `Yesterday ${formatDate(at, TIME_OF_DAY)}` : formatDate(at, DAY_AND_MONTH);
}

function SessionRow({ session }: { session: PlayStats["history"][number] }) {
  return (
    <div className="playtime-session">
      <div className="inline">
        <strong>{longDuration(session.ms)}</strong>
        <span className="grow">{whenPlayed(session.at)}</span>
        <span>
          <b>{formatCount(session.hits)}</b> hits
        </span>
        <span>
          <b>{`x${session.bestCombo}`}</b> combo
        </span>
        <span>
          <b>{session.maxCps}</b> CPS
        </span>
      </div>
      <div className="ellipsis" data-no-i18n>
        {session.version}
        {session.servers[0] && <span className="sensitive">{` · ${session.servers[0]}`}</span>}
      </div>
    </div>
  );
}

interface PlaytimePopoverProps {
  stats: PlayStats;
  /** Where the button is that opened it. */
  anchor: DOMRect;
  onClose(): void;
}

export function PlaytimePopover({ stats, anchor, onClose }: PlaytimePopoverProps) {
  const root = useDismiss(onClose, { except: "[data-playtime-button]" });
  const top = anchor.bottom + 10;
  const left = Math.max(MARGIN, Math.min(anchor.left - 8, innerWidth - WIDTH - MARGIN));

  function showAllStats() {
    onClose();
    emitPageEvent("orvel:stats");
  }

  return createPortal(
    <div
      ref={root}
      className="popover playtime-popover"
      style={{ top, left, width: WIDTH, maxHeight: innerHeight - top - MARGIN }}
    >
      {stats.bests && <PersonalBests bests={stats.bests} />}
      {Object.keys(stats.byDay).length > 0 && <WeekChart byDay={stats.byDay} />}
      <Button size="sm" icon={ChartColumn} onClick={showAllStats}>
        See all stats
      </Button>
      <section>
        <h4>Recent sessions</h4>
        {stats.history.length === 0 && <p className="muted">Play a session with Orvel and its numbers show up here.</p>}
        {stats.history.slice(0, SHOWN_SESSIONS).map((session, index) => (
          <SessionRow key={index} session={session} />
        ))}
      </section>
    </div>,
    document.body,
  );
}
