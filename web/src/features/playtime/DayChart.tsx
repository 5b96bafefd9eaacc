import { useState } from "react";
import { DAY_AND_MONTH, formatDate } from "@/lib";
import { classes } from "@/ui";
import { chartTop, type PlayDay } from "./days";
import { statsDuration, statsDurationOrDash } from "./durations";

const WIDTH = 640;
const HEIGHT = 150;
const LABEL_HEIGHT = 18;
const MARGIN = 4;
const HEADROOM = 6;
const MIN_BAR_HEIGHT = 3;
const BAR_SHARE = 0.68;

function barOutline(x: number, width: number, height: number): string {
  const radius = Math.min(4, width / 2, height);
  const top = HEIGHT - height;
  const leftCorner = `V${top + radius}q0 ${-radius} ${radius} ${-radius}`;
  const rightCorner = `H${x + width - radius}q${radius} 0 ${radius} ${radius}`;
  return `M${x} ${HEIGHT}${leftCorner}${rightCorner}V${HEIGHT}Z`;
}

function DayLabels({ days }: { days: PlayDay[] }) {
  const labels = [
    { day: days[0], x: MARGIN, anchor: "start" },
    { day: days[Math.floor(days.length / 2)], x: WIDTH / 2, anchor: "middle" },
    { day: days.at(-1), x: WIDTH - MARGIN, anchor: "end" },
  ] as const;
  return labels.map(({ day, x, anchor }) => (
    <text key={anchor} x={x} y={HEIGHT + LABEL_HEIGHT - 3} textAnchor={anchor}>
      {day && formatDate(day.date, DAY_AND_MONTH)}
    </text>
  ));
}

/** A bar for each day. Pointing at a day tells its date and duration. */
export function DayChart({ days }: { days: PlayDay[] }) {
  const [pointedAt, setPointedAt] = useState<number>();
  const top = chartTop(days);
  const slot = (WIDTH - 2 * MARGIN) / days.length;
  const heightOf = (ms: number) => (ms / top) * (HEIGHT - HEADROOM);
  const slotStart = (index: number) => MARGIN + index * slot;
  const pointed = pointedAt === undefined ? undefined : days[pointedAt];

  return (
    <div className="stats-chart" onPointerLeave={() => setPointedAt(undefined)}>
      <svg role="img" aria-label="Time played per day" viewBox={`0 0 ${WIDTH} ${HEIGHT + LABEL_HEIGHT}`}>
        {[0, top / 2, top].map((ms) => (
          <line key={ms} x2={WIDTH} y1={HEIGHT - heightOf(ms)} y2={HEIGHT - heightOf(ms)} />
        ))}
        {days.map(({ key, ms }, index) => (
          <g key={key} className={classes(index === pointedAt && "pointed")} onPointerEnter={() => setPointedAt(index)}>
            <rect x={slotStart(index)} width={slot} height={HEIGHT} />
            {ms > 0 && (
              <path
                d={barOutline(
                  slotStart(index + (1 - BAR_SHARE) / 2),
                  slot * BAR_SHARE,
                  Math.max(MIN_BAR_HEIGHT, heightOf(ms)),
                )}
              />
            )}
          </g>
        ))}
        {[top / 2, top].map((ms) => (
          <text key={ms} x={MARGIN} y={HEIGHT - heightOf(ms) - 4}>
            {statsDuration(ms)}
          </text>
        ))}
        <DayLabels days={days} />
      </svg>
      {pointed && (
        <div className="stats-tip" style={{ left: `${(100 * slotStart(days.indexOf(pointed) + 0.5)) / WIDTH}%` }}>
          <strong>{statsDurationOrDash(pointed.ms)}</strong>
          {formatDate(pointed.date, { weekday: "short", ...DAY_AND_MONTH })}
        </div>
      )}
    </div>
  );
}
