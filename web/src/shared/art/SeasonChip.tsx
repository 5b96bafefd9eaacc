import { Snowflake } from "lucide-react";
import { daysLeft, seasonRange, useSeasonClock, type Season } from "./seasons";
import "./seasons.css";

/** Names the season and says how long it still lasts. */
export function SeasonChip({ season }: { season: Season }) {
  const now = useSeasonClock();
  const year = seasonRange(season, now).start.getFullYear();
  const days = daysLeft(season, now);
  return (
    <span className={`season-chip ${season}`}>
      {season === "halloween" ? <Pumpkin /> : <Snowflake size={14} aria-hidden />}
      <b>{season === "halloween" ? `Halloween ${year}` : `Winter ${year}`}</b>
      <span>{days <= 1 ? "Last day" : `${days} days left`}</span>
    </span>
  );
}

function Pumpkin() {
  return (
    <svg width="14" height="14" viewBox="0 0 14 14" aria-hidden>
      <path d="M6 0h3v1H8v2H6Z" fill="#65a30d" />
      <path d="M2 3h10v1h1v1h1v7h-1v1h-1v1H2v-1H1v-1H0V5h1V4h1Z" fill="currentColor" />
      <path d="M3 6h2v2H3ZM9 6h2v2H9ZM3 10h8v1h-1v1H4v-1H3Z" fill="#2a1206" />
    </svg>
  );
}
