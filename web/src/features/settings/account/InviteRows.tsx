import { Check, Copy } from "lucide-react";
import { useState, type FormEvent } from "react";
import { named } from "@/i18n";
import { asPlayerName, copyText, PLAYER_NAME_LENGTH } from "@/lib";
import { formatCount, serviceApi, type Referrals } from "@/service";
import { toast, toastError, useAction, useApp, websiteUrl } from "@/state";
import { Badge, Button, PlayerHead, Progress, Row, TextInput } from "@/ui";

const COPIED_FOR_MS = 1600;
const MAX_SHOWN_FRIENDS = 6;

interface InviteProps {
  referrals: Referrals;
  onClaimed(): Promise<void>;
}

function InviteLink({ playMinutes, coinsEach, max }: Referrals) {
  const link = useApp((state) => websiteUrl(`/invite/${state.user?.username}`));
  const [copied, setCopied] = useState(false);
  function showCopied() {
    setCopied(true);
    setTimeout(() => setCopied(false), COPIED_FOR_MS);
  }
  return (
    <div className="row settings-block">
      <p className="row-hint">
        {`Send your link. When a friend plays ${playMinutes} minutes with Orvel, you both get ${coinsEach} coins (up to ${max} friends).`}
      </p>
      <div className="inline">
        <code className="settings-link grow ellipsis select-all">{link}</code>
        <Button
          variant="primary"
          icon={copied ? Check : Copy}
          onClick={() => copyText(link).then(showCopied, toastError("Couldn't copy"))}
        >
          {copied ? "Copied" : "Copy link"}
        </Button>
      </div>
    </div>
  );
}

function InvitedFriends({ invited, earned, playMinutes, coinsEach }: Referrals) {
  return (
    <div className="row settings-block">
      <div className="row-title">{`${invited.length} invited · ${formatCount(earned)} coins earned`}</div>
      {invited.slice(0, MAX_SHOWN_FRIENDS).map(({ uuid, username, minutes, rewarded }) => (
        <div key={uuid} className="inline settings-invited">
          <PlayerHead uuid={uuid} name={username} size={24} />
          <span className="grow sensitive" data-no-i18n>
            {username}
          </span>
          {rewarded ? (
            <Badge tone="ok">
              <Check size={12} />
              {`+${coinsEach}`}
            </Badge>
          ) : (
            <>
              <Progress percent={(100 * minutes) / playMinutes} label={`Play time of ${named(username)}`} />
              <span className="muted">{`${minutes}/${playMinutes} min`}</span>
            </>
          )}
        </div>
      ))}
    </div>
  );
}

function ClaimRow({ referrals: { playMinutes, coinsEach }, onClaimed }: InviteProps) {
  const [name, setName] = useState("");
  const { run, busy } = useAction();

  function claim(event: FormEvent) {
    event.preventDefault();
    void run("Couldn't save it", async () => {
      const { inviter } = await serviceApi.claimReferral(name);
      toast(
        "Thanks for telling us",
        `Play for ${playMinutes} minutes and you and ${inviter} both get ${coinsEach} coins.`,
      );
      setName("");
      await onClaimed();
    });
  }

  return (
    <Row title="Did a friend invite you?">
      <form className="inline settings-inviter" onSubmit={claim}>
        <TextInput placeholder="Their Minecraft name" value={name} onChange={(text) => setName(asPlayerName(text))} />
        <Button type="submit" busy={busy} disabled={name.length < PLAYER_NAME_LENGTH.min}>
          Save
        </Button>
      </form>
    </Row>
  );
}

export function InviteRows({ referrals, onClaimed }: InviteProps) {
  const { invited, invitedBy, canClaim } = referrals;
  return (
    <>
      <InviteLink {...referrals} />
      {invited.length > 0 && <InvitedFriends {...referrals} />}
      {invitedBy && <p className="row row-hint">{`You were invited by ${invitedBy}.`}</p>}
      {!invitedBy && canClaim && <ClaimRow referrals={referrals} onClaimed={onClaimed} />}
    </>
  );
}
