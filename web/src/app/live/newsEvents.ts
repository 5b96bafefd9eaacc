/** Live word from the Orvel team: announcements, notices and maintenance. */
import * as v from "valibot";
import { formatDate, ignore, messageTable, TIME_OF_DAY } from "@/lib";
import { announcementShape, serviceApi, type Announcement, type Bootstrap, type MaintenanceWindow } from "@/service";
import { appStore, notifyDesktop, toast } from "@/state";

const text = v.string();
/** What a message about maintenance tells of it: the page reads the rest from the service. */
const maintenanceNews = v.object({ title: text, startsAt: text });

const shapes = {
  hello: v.object({}),
  announcement: announcementShape,
  announcementRemoved: v.object({ id: text }),
  notice: v.object({ title: text, body: v.nullish(text), from: text }),
  maintenance: v.object({ kind: text, maintenance: v.nullish(maintenanceNews) }),
};

function updateBootstrap(change: Partial<Bootstrap>) {
  appStore.setState(({ bootstrap }) => ({ bootstrap: bootstrap && { ...bootstrap, ...change } }));
}

function announcementsWithout(id: string): Announcement[] {
  return appStore.getState().bootstrap?.announcements?.filter((other) => other.id !== id) ?? [];
}

function announceMaintenance(kind: string, { title, startsAt }: Pick<MaintenanceWindow, "title" | "startsAt">) {
  if (kind === "started") {
    toast("Maintenance started", `${title}. Some things may not work for a bit.`, "info", { cat: "news" });
  } else if (kind === "ended") {
    toast("Maintenance is over", `${title}. Everything is back.`, "info", { cat: "news" });
  } else if (kind === "scheduled") {
    toast("Maintenance scheduled", `${title} · ${formatDate(startsAt, { weekday: "short", ...TIME_OF_DAY })}`);
  }
}

export const newsEvents = messageTable(shapes, {
  // What was announced while the connection was down is not sent again.
  hello() {
    serviceApi.announcements().then(({ announcements }) => updateBootstrap({ announcements }), ignore);
  },

  announcement({ id, title, body, level }) {
    toast(title, body || undefined, "info", { cat: "news", route: "home" });
    notifyDesktop(title, body, "home", "news");
    updateBootstrap({ announcements: [{ id, title, body, level }, ...announcementsWithout(id)] });
  },

  announcementRemoved: ({ id }) => updateBootstrap({ announcements: announcementsWithout(id) }),

  notice({ title, body, from }) {
    toast(title, body ? `${body} — ${from}` : `— ${from}`, "info", { cat: "news" });
    notifyDesktop(title, body || `From ${from}`, "home", "news");
  },

  maintenance({ kind, maintenance }) {
    serviceApi.maintenance().then((current) => updateBootstrap({ maintenance: current }), ignore);
    if (maintenance) announceMaintenance(kind, maintenance);
  },
});
