import { ArrowRight, Check, Copy, Link2 } from "lucide-react";
import { useState } from "react";
import { copyText, ignore } from "@/lib";
import { serviceApi, type CommunityMember, type DiscordCommunity } from "@/service";
import { openLink, toast, useLoad } from "@/state";
import { Button, useCornerCard, useDismiss, usePictureBackground } from "@/ui";
import { DiscordMark } from "./DiscordMark";

const SHOWN_MEMBERS = 8;
const COPIED_MS = 1600;

function Member({ member }: { member: CommunityMember }) {
  const { name, avatar, status, game } = member;
  const face = usePictureBackground(avatar);
  return (
    <div className="dc-member" title={game ? `${name} · ${game}` : name} data-no-i18n>
      <span className="dc-avatar" style={face}>
        {!face && name.charAt(0).toUpperCase()}
        <i className={`dc-status ${status}`} />
      </span>
      <span className="grow">
        <span className="dc-name ellipsis">{name}</span>
        {game && <span className="dc-game ellipsis">{game}</span>}
      </span>
    </div>
  );
}

function LinkCode({ code }: { code: string }) {
  const [copied, setCopied] = useState(false);
  const copy = () =>
    copyText(`/link ${code}`).then(() => {
      setCopied(true);
      setTimeout(() => setCopied(false), COPIED_MS);
    }, ignore);
  return (
    <div className="dc-code">
      <span>Type this in our server</span>
      <button type="button" title="Copy" onClick={() => void copy()}>
        <code>{`/link ${code}`}</code>
        {copied ? <Check size={15} /> : <Copy size={15} />}
      </button>
      <span className="muted">It expires in 10 minutes.</span>
    </div>
  );
}

/** Whether Discord is linked, and linking it: learnt when the panel opens. */
function Linking() {
  const linked = useLoad(() => serviceApi.connections().catch(() => null));
  const [code, setCode] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const discord = linked.data?.discord;
  if (discord?.linked)
    return (
      <p className="dc-linked">
        <Check size={15} /> {`Linked as ${discord.name || "your Discord"}`}
      </p>
    );
  if (code) return <LinkCode code={code} />;
  const getCode = async () => {
    setBusy(true);
    try {
      setCode((await serviceApi.discordCode()).code);
    } catch {
      toast("Couldn't get a code", "Try again in a minute.", "error");
    } finally {
      setBusy(false);
    }
  };
  return (
    <div className="dc-link">
      <Button size="sm" icon={Link2} busy={busy} disabled={!linked.data} onClick={() => void getCode()}>
        Link your account
      </Button>
      <span className="muted">Enter giveaways and drops, vote in polls and use /profile</span>
    </div>
  );
}

interface DiscordPanelProps {
  community: DiscordCommunity | undefined;
  onClose(): void;
}

export function DiscordPanel({ community, onClose }: DiscordPanelProps) {
  const panel = useDismiss(onClose, { except: ".dc-button" });
  useCornerCard(panel);
  const server = community?.discord;
  const join = () => {
    openLink(community?.url || "/discord");
    onClose();
  };
  return (
    <div ref={panel} className="dc-panel floating-card" role="dialog" aria-label="Orvel on Discord">
      <header className="dc-head">
        <DiscordMark size={30} className="dc-mark" />
        <div className="grow">
          <strong data-no-i18n>{server?.name || "Orvel"}</strong>
          <span className="muted">
            {server ? `${server.online.toLocaleString("en-US")} online now` : "Our community server"}
          </span>
        </div>
      </header>
      {server?.members && server.members.length > 0 && (
        <div className="dc-members">
          {server.members.slice(0, SHOWN_MEMBERS).map((member) => (
            <Member key={member.name} member={member} />
          ))}
        </div>
      )}
      <Button variant="primary" className="dc-join" onClick={join}>
        Join the server <ArrowRight size={15} />
      </Button>
      <p className="dc-pitch">Updates first, giveaways, help from the team and people to play with.</p>
      <Linking />
    </div>
  );
}
