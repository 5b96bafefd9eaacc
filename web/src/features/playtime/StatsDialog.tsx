import { useState } from "react";
import { orvel, type PlayStats } from "@/bridge";
import { named } from "@/i18n";
import { usePageEvent } from "@/lib";
import { formatCount } from "@/service";
import { useLoad } from "@/state";
import { classes, Empty, Modal, Progress, Segmented } from "@/ui";
import { DayChart } from "./DayChart";
import { recentDays, totalMs } from "./days";
import { statsDuration, statsDurationOrDash } from "./durations";
import { Figure } from "./Figure";
import "./stats.css";

const RANGES = [14, 30, 60].map((value) => ({ value, label: `${value} days` }));
const DEFAULT_RANGE = 30;
const RANKED_ROWS = 8;
const MIN_BAR_PERCENT = 2;

function PerDay({ byDay }: Pick<PlayStats, "byDay">) {
  const [range, setRange] = useState(DEFAULT_RANGE);
  const days = recentDays(byDay, range);
  const played = days.filter(({ ms }) => ms > 0).length;
  return (
    <section className="stats-section">
      <header className="inline">
        <div className="grow">
          <h3>Time played per day</h3>
          <p className="muted">
            {played === 1
              ? `${statsDuration(totalMs(days))} on 1 day`
              : `${statsDuration(totalMs(days))} on ${played} days`}
          </p>
        </div>
        <Segmented options={RANGES} value={range} onChange={setRange} />
      </header>
      <DayChart days={days} />
    </section>
  );
}

interface RankingProps {
  title: string;
  empty: string;
  times: Record<string, number>;
  /** Given for servers, whose names streamer mode hides. */
  sessions?: Record<string, number>;
}

const sessionsText = (count: number) => (count === 1 ? "1 session" : `${count} sessions`);

function Ranking({ title, empty, times, sessions }: RankingProps) {
  const ranked = Object.entries(times).sort(([, a], [, b]) => b - a);
  const longest = ranked[0]?.[1] || 1;
  return (
    <section className="stats-section">
      <h3>{title}</h3>
      {ranked.length === 0 && <p className="muted">{empty}</p>}
      {ranked.slice(0, RANKED_ROWS).map(([name, ms]) => (
        <div key={name} className="stats-rank">
          <div className="inline">
            <span className={classes("grow ellipsis", sessions && "sensitive")} data-no-i18n>
              {name}
            </span>
            {sessions && <span className="muted">{sessionsText(sessions[name] ?? 0)}</span>}
            <span>{statsDuration(ms)}</span>
          </div>
          <Progress percent={Math.max(MIN_BAR_PERCENT, (100 * ms) / longest)} label={`Play time on ${named(name)}`} />
        </div>
      ))}
    </section>
  );
}

function Stats() {
  const { data: stats, error } = useLoad(orvel.app.stats);
  if (!stats) return <Empty text={error ?? "Loading…"} />;
  return (
    <div className="stack stats">
      <div className="playtime-figures">
        <Figure label="Time played" value={statsDuration(stats.totalMs)} marked />
        <Figure label="Sessions" value={formatCount(stats.sessions)} />
        <Figure
          label="Average session"
          value={stats.sessions > 0 ? statsDuration(stats.totalMs / stats.sessions) : "–"}
        />
        <Figure label="Longest session" value={statsDurationOrDash(stats.longestMs)} />
      </div>
      <PerDay byDay={stats.byDay} />
      <div className="stats-rankings">
        <Ranking
          title="Servers"
          empty="Join a server with Orvel and it shows up here."
          times={stats.byServer}
          sessions={stats.serverSessions}
        />
        <Ranking title="Versions" empty="Play a version and it shows up here." times={stats.byVersion} />
      </div>
    </div>
  );
}

/** Opened by "orvel:stats". */
export function StatsDialog() {
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  usePageEvent("orvel:stats", () => setOpen(true));
  usePageEvent("orvel:close-modals", close);
  if (!open) return null;
  return (
    <Modal title="Your stats" description="How much you play, where and on which version." width={740} onClose={close}>
      <Stats />
    </Modal>
  );
}
