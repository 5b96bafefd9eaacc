import { CloudOff } from "lucide-react";
import type { VersionEntry } from "@/bridge";
import { Button, Notice } from "@/ui";

const SENTENCES = {
  saved: "Couldn't reach Orvel to refresh the versions, so these are the ones from the last time it answered.",
  missing: "Couldn't reach Orvel to list its versions. They appear here once it answers again.",
};

/** Says so when the maker's list of client versions could not be refreshed. */
export function ClientListNotice({ catalogue, onRetry }: { catalogue: VersionEntry[]; onRetry(): void }) {
  const clientList = catalogue[0]?.clientList;
  if (!clientList) return null;
  return (
    <div className="versions-notice">
      <Notice
        icon={CloudOff}
        action={
          <Button size="sm" variant="subtle" onClick={onRetry}>
            Try again
          </Button>
        }
      >
        {SENTENCES[clientList]}
      </Notice>
    </div>
  );
}
