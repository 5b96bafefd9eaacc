import { Sparkles } from "lucide-react";
import { ignore, usePageEvent } from "@/lib";
import { fetchReleaseNotes, type ReleaseNotes } from "@/service";
import { useLoad } from "@/state";
import { Badge, Button, Modal, type Tone } from "@/ui";
import { takeUnseenReleases } from "./releaseNotes";
import "./updates.css";

const MAX_RELEASES = 3;

const CHANGE_TYPES: Record<string, { label: string; tone: Tone }> = {
  new: { label: "New", tone: "accent" },
  improved: { label: "Improved", tone: "ok" },
  fixed: { label: "Fixed", tone: "neutral" },
};

function Changes({ changes }: Pick<ReleaseNotes, "changes">) {
  return changes.map(({ type, text }, index) => (
    <div key={index} className="whats-new-change">
      <Badge tone={CHANGE_TYPES[type]?.tone}>{CHANGE_TYPES[type]?.label ?? type}</Badge>
      <p>{text}</p>
    </div>
  ));
}

/** The release notes: once after an update, and whenever "orvel:whats-new" asks. */
export function WhatsNewDialog() {
  const { data = [], setData } = useLoad(takeUnseenReleases);
  const close = () => setData([]);
  usePageEvent("orvel:whats-new", () => void fetchReleaseNotes().then(setData, ignore));
  usePageEvent("orvel:close-modals", close);

  const releases = data.slice(0, MAX_RELEASES);
  const [newest] = releases;
  if (!newest) return null;
  const done = (
    <Button variant="primary" onClick={close}>
      Let's play
    </Button>
  );
  return (
    <Modal label={newest.title} width={540} className="whats-new" actions={done} onClose={close}>
      <Badge tone="accent">
        <Sparkles size={12} />
        {`Updated to ${newest.version}`}
      </Badge>
      <h2>{newest.title}</h2>
      <p>{newest.summary}</p>
      {releases.map(({ version, changes }) => (
        <section key={version}>
          {releases.length > 1 && <h3 data-no-i18n>{version}</h3>}
          <Changes changes={changes} />
        </section>
      ))}
    </Modal>
  );
}
