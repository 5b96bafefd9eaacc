import { Globe, Monitor, Smartphone } from "lucide-react";
import { DAY, DAY_AND_MONTH, formatDate, HOUR, MINUTE } from "@/lib";
import { serviceApi, type DeviceSession } from "@/service";
import { toast, useAction, useLoad } from "@/state";
import { Badge, Button, Row } from "@/ui";
import { ButtonRow } from "../rows";

const ACTIVE_WITHIN_MS = 10 * MINUTE;

function lastUse(lastUsedAt: string): string {
  const elapsed = Date.now() - Date.parse(lastUsedAt);
  if (elapsed < ACTIVE_WITHIN_MS) return "active now";
  if (elapsed < HOUR) return `${Math.floor(elapsed / MINUTE)} min ago`;
  if (elapsed < DAY) return `${Math.floor(elapsed / HOUR)} h ago`;
  return elapsed < 2 * DAY ? "yesterday" : `${Math.floor(elapsed / DAY)} days ago`;
}

function DeviceIcon({ kind, label }: DeviceSession) {
  if (kind === "launcher") return <Monitor size={18} />;
  return /Android|iOS/.test(label) ? <Smartphone size={18} /> : <Globe size={18} />;
}

async function signOutDevice({ id, label }: DeviceSession) {
  await serviceApi.closeSession(id);
  toast("Signed out", `${label} can't use your account anymore.`);
}

async function signOutOthers() {
  const { closed } = await serviceApi.closeOtherSessions();
  toast("Done", closed === 1 ? "Signed out of 1 device." : `Signed out of ${closed} devices.`);
}

export function DeviceRows() {
  const { data, loading, reload } = useLoad(serviceApi.sessions);
  const { run, busy } = useAction();
  const sessions = data?.sessions ?? [];
  const others = sessions.filter(({ current }) => !current).length;
  const signOut = (work: () => Promise<void>) => run("Couldn't sign out", () => work().finally(reload));

  return (
    <>
      <p className="row row-hint">Everywhere your Orvel account is signed in. Sign out anything you don't recognise.</p>
      {!loading && sessions.length === 0 && (
        <p className="row muted">Sessions from before this update don't show up here.</p>
      )}
      {sessions.map((session) => (
        <Row
          key={session.id}
          lead={<DeviceIcon {...session} />}
          title={<span data-no-i18n>{session.label}</span>}
          hint={`Signed in ${formatDate(session.createdAt, DAY_AND_MONTH)} · ${lastUse(session.lastUsedAt)}`}
        >
          {session.current ? (
            <Badge tone="accent">This launcher</Badge>
          ) : (
            <Button size="sm" disabled={busy} onClick={() => signOut(() => signOutDevice(session))}>
              Sign out
            </Button>
          )}
        </Row>
      ))}
      {others > 1 && (
        <ButtonRow
          title="Sign out everywhere else"
          hint={`${others} other sessions`}
          danger
          disabled={busy}
          onClick={() => signOut(signOutOthers)}
        >
          Sign out others
        </ButtonRow>
      )}
    </>
  );
}
