import { BellOff } from "lucide-react";
import { named } from "@/i18n";
import type { Friend } from "@/service";
import { offlineText } from "./lastSeen";
import { isOnline } from "./store/friendsStore";

function activityOf({ status, mode, server, version }: Friend): string {
  if (mode === "AWAY") return "Away";
  if (mode === "DND") return "Do not disturb";
  if (status !== "IN_GAME") return "In the launcher";
  if (server) return `Playing on ${named(server)}`;
  return version ? `In game · ${version}` : "In game";
}

export function PresenceLine({ friend }: { friend: Friend }) {
  if (!isOnline(friend)) return offlineText(friend.lastSeen);
  return (
    <>
      {activityOf(friend)}
      {friend.statusText && <span data-no-i18n>{` · ${friend.statusText}`}</span>}
    </>
  );
}

export function MutedMark({ friend }: { friend: Friend }) {
  return friend.muted && <BellOff size={12} className="fr-muted" role="img" aria-label="Muted" />;
}
