import { CalendarClock, Wrench } from "lucide-react";
import { Fragment } from "react";
import { DAY, formatDate, hoursAndMinutes, SECOND, TIME_OF_DAY, useNow } from "@/lib";
import type { MaintenanceWindow } from "@/service";
import { openLink, useApp } from "@/state";
import { Button, Notice } from "@/ui";
import "./maintenance.css";

const CLOCK_MS = 30 * SECOND;
const SERVICE_NAMES: Record<string, string> = { api: "sign-in", social: "friends & voice" };

function duration(ms: number): string {
  const { hours, minutes } = hoursAndMinutes(Math.max(0, ms));
  return hours > 0 ? `${hours}h ${minutes}m` : `${minutes} min`;
}

interface BannerProps {
  work: MaintenanceWindow;
  underWay?: boolean;
  title: string;
  timing: string;
}

/** Each name is a text of its own, so that the translator finds it beside the others. */
function Affected({ services }: { services: string[] }) {
  const names = services.map((id) => SERVICE_NAMES[id] ?? id);
  return (
    <span>
      {" · affects "}
      {names.map((name, index) => (
        <Fragment key={index}>
          {index > 0 && ", "}
          {name}
        </Fragment>
      ))}
    </span>
  );
}

function Banner({ work: { services, description }, underWay, title, timing }: BannerProps) {
  const discord = (
    <Button size="sm" onClick={() => openLink("/discord")}>
      Join our Discord to know more
    </Button>
  );
  return (
    <div className="maintenance">
      <Notice tone={underWay ? "warn" : "neutral"} icon={underWay ? Wrench : CalendarClock} action={discord}>
        <strong>{title}</strong>
        <span>{timing}</span>
        {services.length > 0 && <Affected services={services} />}
        {description && <span>{` · ${description}`}</span>}
      </Notice>
    </div>
  );
}

/** Above every page ("global") for work that is under way; on Home for work that starts within a day. */
export function MaintenanceBanner({ placement }: { placement: "home" | "global" }) {
  const { current, upcoming } = useApp((state) => state.bootstrap?.maintenance) ?? {};
  // Work is announced as it comes, and must read from the time it is then.
  const now = useNow(true, CLOCK_MS);

  if (current && Date.parse(current.endsAt) > now) {
    const timing = `Back in about ${duration(Date.parse(current.endsAt) - now)}`;
    return (
      placement === "global" && (
        <Banner work={current} underWay title={`Maintenance: ${current.title}`} timing={timing} />
      )
    );
  }
  if (placement !== "home" || !upcoming) return null;
  const [start, end] = [Date.parse(upcoming.startsAt), Date.parse(upcoming.endsAt)];
  if (start - now > DAY || end <= now) return null;
  return (
    <Banner
      work={upcoming}
      title={`Maintenance ${formatDate(start, { weekday: "short", ...TIME_OF_DAY })}: ${upcoming.title}`}
      timing={`Starts in ${duration(start - now)}, about ${duration(end - start)}`}
    />
  );
}
