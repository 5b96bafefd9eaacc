import { BellRing, CalendarClock, Play } from "lucide-react";
import { formatDate, MINUTE, useInterval, useNowAtChanges, usePageEvent } from "@/lib";
import { formatCount, serviceApi, type CommunityEvent } from "@/service";
import { appStore, startGame, toast, useAction, useLoad } from "@/state";
import { Button, Card } from "@/ui";
import { countdown, countdownChangesIn } from "./timeLeft";

const RELOAD_MS = 5 * MINUTE;
const WHEN: Intl.DateTimeFormatOptions = {
  weekday: "short",
  month: "short",
  day: "numeric",
  hour: "numeric",
  minute: "2-digit",
};

function playAt(server: string) {
  void startGame(appStore.getState().version, { server, stage: `Preparing ${server}` });
}

function useReminder(event: CommunityEvent, onChange: (event: CommunityEvent) => void) {
  const { run, busy } = useAction();
  const toggle = () =>
    run("Couldn't save the reminder", async () => {
      const reminded = !event.reminded;
      const { interested } = await (reminded ? serviceApi.remind(event.id) : serviceApi.unremind(event.id));
      onChange({ ...event, reminded, interested });
      if (reminded) toast("Reminder set", `We'll let you know when ${event.title} starts.`, "info", { cat: "news" });
    });
  return { toggle, busy };
}

function EventDetails({ event, onChange }: { event: CommunityEvent; onChange(event: CommunityEvent): void }) {
  const { title, startsAt, server, interested, reminded } = event;
  const now = useNowAtChanges((at) => countdownChangesIn(Date.parse(startsAt) - at));
  const left = Date.parse(startsAt) - now;
  const live = left <= 0;
  const reminder = useReminder(event, onChange);
  const where = server ? ` · ${server}` : "";
  return (
    <Card padded className="cm-event">
      <header className="cm-head">
        <CalendarClock size={18} />
        <span className={live ? "cm-live" : "cm-eyebrow"}>
          {live ? "Live now" : `Next event · in ${countdown(left)}`}
        </span>
      </header>
      <h3 data-no-i18n>{title}</h3>
      <p className="muted">
        <span data-no-i18n>{`${formatDate(startsAt, WHEN)}${where}`}</span>
        {" · "}
        <span>{`${formatCount(interested)} interested`}</span>
      </p>
      {live && server ? (
        <Button variant="primary" icon={Play} onClick={() => playAt(server)}>
          Play now
        </Button>
      ) : (
        <Button icon={BellRing} busy={reminder.busy} onClick={() => void reminder.toggle()}>
          {reminded ? "Reminder set" : "Remind me"}
        </Button>
      )}
    </Card>
  );
}

/** The next community event, with a countdown to it. */
export function EventCard() {
  const events = useLoad(serviceApi.events);
  usePageEvent("orvel:events", () => void events.reload());
  useInterval(() => void events.reload(), RELOAD_MS);
  const event = events.data?.events[0];
  if (!event) return null;
  const replace = (changed: CommunityEvent) =>
    events.setData({ events: [changed, ...(events.data?.events.slice(1) ?? [])] });
  // Another start time starts the clock again: the time it holds is only as fresh as its countdown's last change.
  return <EventDetails key={`${event.id} ${event.startsAt}`} event={event} onChange={replace} />;
}
