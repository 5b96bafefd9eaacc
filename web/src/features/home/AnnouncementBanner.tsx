import { Megaphone, X } from "lucide-react";
import { useState } from "react";
import { localStore } from "@/lib";
import { useApp } from "@/state";
import { IconButton, Notice } from "@/ui";

const DISMISSED_KEY = "orvel.dismissedAnnouncements";
const REMEMBERED_DISMISSALS = 30;

/** The first announcement that the player has not dismissed. */
export function AnnouncementBanner() {
  const [dismissed, setDismissed] = useState(() => localStore.getTextList(DISMISSED_KEY));
  const shown = useApp(({ bootstrap }) => bootstrap?.announcements?.find(({ id }) => !dismissed.includes(id)));
  if (!shown) return null;

  function dismiss(id: string) {
    const ids = [...dismissed, id].slice(-REMEMBERED_DISMISSALS);
    localStore.setJson(DISMISSED_KEY, ids);
    setDismissed(ids);
  }

  const button = <IconButton size="sm" variant="subtle" icon={X} label="Dismiss" onClick={() => dismiss(shown.id)} />;
  return (
    <div role="status">
      <Notice tone={shown.level === "IMPORTANT" ? "accent" : "neutral"} icon={Megaphone} action={button}>
        <strong>{shown.title}</strong>
        {shown.body && <p>{shown.body}</p>}
      </Notice>
    </div>
  );
}
